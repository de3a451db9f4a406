#pragma once
// The main menu's app-view hit: one GET to the analytics endpoint's "/collect" each time the menu is
// built. The endpoint, the tracking id and the fixed number are deployment settings.

#include <engine/base/Geometry.h>

#include <string>

namespace quillamore {

inline constexpr const char* kAnalyticsTag = "POST test1";
inline constexpr const char* kAnalyticsAppName = "Quillamore";
inline constexpr const char* kAnalyticsPackageId = "com.halvorix.android.quillamore";
inline constexpr const char* kAnalyticsVersion = "1.2";
inline constexpr const char* kAnalyticsScreenName = "Start%20Screen";

// The query (without "?") for a window of that size; the two setting values are percent-encoded.
std::string analyticsQuery(engine::Size window, const std::string& analyticsNumber,
                           const std::string& trackingId);

// endpoint + "/collect?" + the query built from the settings; empty when the endpoint setting is
// empty, which turns the hit off.
std::string analyticsUrl(engine::Size window);

}  // namespace quillamore
