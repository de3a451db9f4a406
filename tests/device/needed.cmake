# Fails when LIBRARY's dynamic section needs a shared library whose name matches none of ALLOWED.
# Usage: cmake -DREADELF=... -DLIBRARY=... -DALLOWED="regex|regex|..." -P needed.cmake
foreach(variable READELF LIBRARY ALLOWED)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "needed.cmake: ${variable} is not set")
  endif()
endforeach()

execute_process(COMMAND ${READELF} -d ${LIBRARY} OUTPUT_VARIABLE dynamic ERROR_VARIABLE failure
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${READELF} -d ${LIBRARY} failed: ${failure}")
endif()

string(REGEX MATCHALL "\\(NEEDED\\)[^[]*\\[[^]]+\\]" entries "${dynamic}")
if(NOT entries)
  message(FATAL_ERROR "${LIBRARY} has no NEEDED entry: not a dynamic library linked as expected?")
endif()

set(forbidden "")
foreach(entry IN LISTS entries)
  string(REGEX REPLACE ".*\\[([^]]+)\\]" "\\1" name "${entry}")
  if(name MATCHES "^(${ALLOWED})$")
    message(STATUS "needed: ${name}")
  else()
    message(STATUS "forbidden: ${name}")
    list(APPEND forbidden ${name})
  endif()
endforeach()

if(forbidden)
  list(JOIN forbidden ", " forbidden)
  message(FATAL_ERROR "${LIBRARY} needs libraries a device build may not link: ${forbidden}")
endif()
