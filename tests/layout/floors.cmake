# The game stands in floors: a file of Classes/ includes from its own folder and the floors below
# only, and no file but the top floor's includes the headers of two screens (the screens reach each
# other through the screen table). Run as: cmake -DCLASSES=<Classes folder> -P floors.cmake

cmake_minimum_required(VERSION 3.20)

# Folder: the folders its files may include from.
set(FLOORS
    "toolkit: toolkit"
    "app: app toolkit"
    "screen: screen app toolkit"
    "menu: menu screen app toolkit"
    "feedback: feedback screen app toolkit"
    "room: room screen app toolkit"
    "bedroom: bedroom room screen app toolkit"
    "bathroom: bathroom room screen app toolkit"
    "hospital: hospital room screen app toolkit"
    "game: *")
set(SCREEN_HEADERS
    menu/HelloWorld.h menu/CharSelectionScreen.h menu/levelscreen.h bedroom/badroomview.h
    bathroom/bathroom.h hospital/hospitalview.h feedback/FeedBack.h)

if(NOT IS_DIRECTORY "${CLASSES}")
  message(FATAL_ERROR "no Classes folder: '${CLASSES}'")
endif()
foreach(row IN LISTS FLOORS)
  string(REGEX MATCH "^([a-z]+): (.*)$" _ "${row}")
  string(REPLACE " " ";" allowed_${CMAKE_MATCH_1} "${CMAKE_MATCH_2}")
endforeach()

set(faults "")
file(GLOB_RECURSE files RELATIVE "${CLASSES}" "${CLASSES}/*.h" "${CLASSES}/*.cpp")
if(NOT files)
  message(FATAL_ERROR "no sources under '${CLASSES}'")
endif()
foreach(file IN LISTS files)
  string(REGEX MATCH "^[^/]+" folder "${file}")
  if(NOT DEFINED allowed_${folder} OR folder STREQUAL file)
    list(APPEND faults "${file}: its folder stands on no floor")
    continue()
  endif()
  set(screens "")
  if(file IN_LIST SCREEN_HEADERS)
    list(APPEND screens "${file}")
  endif()
  file(STRINGS "${CLASSES}/${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS lines)
    string(REGEX MATCH "\"([^\"]+)\"" _ "${line}")
    set(included "${CMAKE_MATCH_1}")
    if(included MATCHES "^([^/]+)/")
      set(from "${CMAKE_MATCH_1}")
      if(NOT "*" IN_LIST allowed_${folder} AND NOT from IN_LIST allowed_${folder})
        list(APPEND faults "${file}: includes ${included}, a floor above or beside ${folder}/")
      endif()
    endif()
    if(included IN_LIST SCREEN_HEADERS AND NOT included IN_LIST screens)
      list(APPEND screens "${included}")
    endif()
  endforeach()
  list(LENGTH screens screenCount)
  if(screenCount GREATER 1 AND NOT "*" IN_LIST allowed_${folder})
    string(REPLACE ";" ", " screens "${screens}")
    list(APPEND faults "${file}: belongs to more than one screen (${screens})")
  endif()
endforeach()

if(faults)
  string(REPLACE ";" "\n  " faults "${faults}")
  message(FATAL_ERROR "the floors are broken:\n  ${faults}")
endif()
list(LENGTH files count)
message(STATUS "${count} files, each on its floor")
