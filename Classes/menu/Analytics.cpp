#include "menu/Analytics.h"

#include "app/Settings.h"

namespace quillamore {

std::string analyticsQuery(engine::Size window, const std::string& analyticsNumber,
                           const std::string& trackingId) {
    std::string query = "v=1&ul=en-us&t=appview&sr=";
    query += std::to_string(static_cast<int>(window.width)) + "x" +
             std::to_string(static_cast<int>(window.height));
    query += "&an=";
    query += kAnalyticsAppName;
    query += "&a=" + analyticsNumber + "&tid=" + trackingId;
    query += "&aid=";
    query += kAnalyticsPackageId;
    query += "&cid=";
    query += kAnalyticsAppName + trackingId;
    query += "&_u=.sB&av=";
    query += kAnalyticsVersion;
    query += "&_v=ma1b3&cd=";
    query += kAnalyticsScreenName;
    query += "&qt=2500&z=185";
    return query;
}

std::string analyticsUrl(engine::Size window) {
    const std::string endpoint = setting(Setting::AnalyticsEndpoint);
    if (endpoint.empty()) return {};
    return endpoint + "/collect?" +
           analyticsQuery(window, setting(Setting::AnalyticsNumber), setting(Setting::TrackingId));
}

}  // namespace quillamore
