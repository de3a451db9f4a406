# Deployment settings: build-time defaults, each overridable at run time by the
# environment variable of the same name.
set(QUILLAMORE_ANALYTICS_ENDPOINT "" CACHE STRING "Analytics endpoint: scheme, host, optional port")
set(QUILLAMORE_TRACKING_ID "UA-00000000-0" CACHE STRING "Analytics tracking id")
set(QUILLAMORE_ANALYTICS_NUMBER "000000000" CACHE STRING "The fixed nine-digit analytics number")
set(QUILLAMORE_FEEDBACK_ENDPOINT "" CACHE STRING "Full URL of the feedback .asmx service")
set(QUILLAMORE_FEEDBACK_NAMESPACE "http://tempuri.org/" CACHE STRING "Feedback service namespace")
set(QUILLAMORE_AD_UNIT_ID "ca-app-pub-0000000000000000/0000000000" CACHE STRING "Ad unit id")
set(QUILLAMORE_FEEDBACK_SHAKE "0" CACHE STRING "1: every game scene carries the feedback shake detector")

set(QUILLAMORE_SETTING_NAMES
  QUILLAMORE_ANALYTICS_ENDPOINT QUILLAMORE_TRACKING_ID QUILLAMORE_ANALYTICS_NUMBER
  QUILLAMORE_FEEDBACK_ENDPOINT QUILLAMORE_FEEDBACK_NAMESPACE QUILLAMORE_AD_UNIT_ID QUILLAMORE_FEEDBACK_SHAKE)
set(QUILLAMORE_SETTING_DEFINES "")
foreach(name IN LISTS QUILLAMORE_SETTING_NAMES)
  list(APPEND QUILLAMORE_SETTING_DEFINES "${name}_DEFAULT=\"${${name}}\"")
endforeach()
