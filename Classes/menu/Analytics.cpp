/*
 * Builds the address of the main menu's app-view hit from the window size, fixed constants and
 * deployment settings. Only the two setting values are encoded; the constants go in as they stand.
 */
#include "menu/Analytics.h"

#include "app/Settings.h"

namespace quillamore {
namespace {

// Setting values go into the query as data: '&', '=', '#', blanks and the like must not start a
// parameter of their own or end the query.
std::string percentEncoded(const std::string& value) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : value) {
        // Without the cast, a byte above 127 could be negative where char is signed, and the shift
        // below would index before the digits.
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved) {
            out += c;
        } else {
            // Each byte becomes two hex digits: '&' is 0x26 and gives %26.
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 15];
        }
    }
    return out;
}

}  // namespace

std::string analyticsQuery(engine::Size window, const std::string& analyticsNumber,
                           const std::string& trackingIdSetting) {
    const std::string number = percentEncoded(analyticsNumber);
    const std::string trackingId = percentEncoded(trackingIdSetting);
    std::string query = "v=1&ul=en-us&t=appview&sr=";
    // The casts drop fractions, so 1080.5 by 720 is sent as 1080x720.
    query += std::to_string(static_cast<int>(window.width)) + "x" +
             std::to_string(static_cast<int>(window.height));
    query += "&an=";
    query += kAnalyticsAppName;
    query += "&a=" + number + "&tid=" + trackingId;
    query += "&aid=";
    query += kAnalyticsPackageId;
    query += "&cid=";
    query += kAnalyticsAppName + trackingId;
    query += "&_u=.sB&av=";
    query += kAnalyticsVersion;
    query += "&_v=ma1b3&cd=";
    // Already encoded in the header; passing it through percentEncoded would turn its %20 into
    // %2520.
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
