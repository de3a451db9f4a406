# The scene walk reaches a child without a virtual call unless the child's class said, from its
# constructor, that it draws its own tree (drawsItsOwnTree()): a class that overrides visit and
# does not say so would never be visited. Every header under the given folders that overrides visit
# must say so, in itself or in the source file of the same name beside it or under src/.
# Run as: cmake -DROOTS="<folder>;<folder>..." -P visit-overrides.cmake

cmake_minimum_required(VERSION 3.20)

set(faults "")
foreach(root IN LISTS ROOTS)
  if(NOT IS_DIRECTORY "${root}")
    message(FATAL_ERROR "no such folder: '${root}'")
  endif()
  file(GLOB_RECURSE headers "${root}/*.h")
  foreach(header IN LISTS headers)
    file(READ "${header}" text)
    if(NOT text MATCHES "void visit\\([^)]*\\)[^;{]*override")
      continue()
    endif()
    get_filename_component(name "${header}" NAME_WE)
    file(GLOB_RECURSE sources "${root}/${name}.cpp" "${root}/../src/${name}.cpp")
    set(said FALSE)
    foreach(file IN LISTS header sources)
      file(READ "${file}" body)
      if(body MATCHES "drawsItsOwnTree\\(\\)")
        set(said TRUE)
      endif()
    endforeach()
    if(NOT said)
      file(RELATIVE_PATH shown "${root}" "${header}")
      string(APPEND faults "${shown}: overrides visit but never calls drawsItsOwnTree()\n")
    endif()
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "${faults}")
endif()
