# QUILLAMORE_PLATFORM picks the platform services the library is built with:
#   desktop  SDL2 (window, software renderer, mixer, ttf), libcurl and SQLite; the runner, the
#            benchmarks and every test
#   device   what an Android app can ship: the library reaches the host for everything else
# Android has no desktop services, so there the default is `device` and `desktop` is refused.
if(ANDROID)
  set(quillamore_default_platform device)
else()
  set(quillamore_default_platform desktop)
endif()
set(QUILLAMORE_PLATFORM ${quillamore_default_platform} CACHE STRING "Platform services: desktop or device")
set_property(CACHE QUILLAMORE_PLATFORM PROPERTY STRINGS desktop device)

if(NOT QUILLAMORE_PLATFORM MATCHES "^(desktop|device)$")
  message(FATAL_ERROR "QUILLAMORE_PLATFORM is \"${QUILLAMORE_PLATFORM}\": it must be desktop or device")
endif()
if(ANDROID AND QUILLAMORE_PLATFORM STREQUAL "desktop")
  message(FATAL_ERROR "QUILLAMORE_PLATFORM=desktop cannot be built for Android: use -DQUILLAMORE_PLATFORM=device")
endif()

if(QUILLAMORE_PLATFORM STREQUAL "desktop")
  set(QUILLAMORE_DESKTOP ON)
  set(QUILLAMORE_DEVICE OFF)
else()
  set(QUILLAMORE_DESKTOP OFF)
  set(QUILLAMORE_DEVICE ON)
endif()
message(STATUS "Quillamore platform: ${QUILLAMORE_PLATFORM}")
