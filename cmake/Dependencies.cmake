# Third-party libraries. The core (engine, game, JNI surface) needs only those a device can ship;
# the desktop services add SDL2 and its mixer and ttf libraries, libcurl and SQLite.
# The NDK has no pkg-config: there every dependency is a CMake target or a system library.
if(NOT ANDROID)
  find_package(PkgConfig REQUIRED)
endif()
find_package(Threads REQUIRED)
find_package(ZLIB REQUIRED)
if(ANDROID)
  # The app's own build adds jansson and expat (both CMake projects) before this one.
  foreach(dependency jansson expat)
    if(NOT TARGET ${dependency})
      message(FATAL_ERROR "Android: add the ${dependency} CMake project to the app's build before Quillamore")
    endif()
  endforeach()
  add_library(PkgConfig::JANSSON ALIAS jansson)
  add_library(PkgConfig::EXPAT ALIAS expat)
else()
  pkg_check_modules(JANSSON REQUIRED IMPORTED_TARGET jansson)
  pkg_check_modules(EXPAT REQUIRED IMPORTED_TARGET expat)
endif()

if(ANDROID)
  # The NDK ships GLES and EGL as plain system libraries, without pkg-config files.
  find_library(QUILLAMORE_GLES_LIBRARY GLESv2 REQUIRED)
  find_library(QUILLAMORE_EGL_LIBRARY EGL REQUIRED)
  find_library(QUILLAMORE_LOG_LIBRARY log REQUIRED)
  add_library(quillamore_gles INTERFACE)
  target_link_libraries(quillamore_gles INTERFACE ${QUILLAMORE_GLES_LIBRARY} ${QUILLAMORE_EGL_LIBRARY})
  add_library(PkgConfig::GLES ALIAS quillamore_gles)
else()
  pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2 egl)
endif()

if(QUILLAMORE_DESKTOP)
  pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
  # The engine opens these two when first used (MixerLibrary, FontLibrary); only tools link them.
  pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
  pkg_check_modules(SDL2_TTF REQUIRED IMPORTED_TARGET SDL2_ttf)
  # The art generator and the shot check read PNGs with a decoder other than the engine's.
  pkg_check_modules(SDL2_IMAGE REQUIRED IMPORTED_TARGET SDL2_image)
  pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
  pkg_check_modules(SQLITE REQUIRED IMPORTED_TARGET sqlite3)
elseif(NOT CMAKE_CROSSCOMPILING)
  # A device build on the build machine still draws the placeholder art with SDL, in build tools that
  # never reach the library; without SDL it has no generated asset folder.
  pkg_check_modules(SDL2 QUIET IMPORTED_TARGET sdl2)
  pkg_check_modules(SDL2_TTF QUIET IMPORTED_TARGET SDL2_ttf)
  pkg_check_modules(SDL2_IMAGE QUIET IMPORTED_TARGET SDL2_image)
endif()
