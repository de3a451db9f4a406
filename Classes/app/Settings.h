#pragma once
// Deployment settings: build-time defaults, each overridden at run time by the environment variable
// of the same name.

#include <string>

namespace quillamore {

enum class Setting {
    AnalyticsEndpoint,  // QUILLAMORE_ANALYTICS_ENDPOINT
    TrackingId,         // QUILLAMORE_TRACKING_ID
    AnalyticsNumber,    // QUILLAMORE_ANALYTICS_NUMBER
    FeedbackEndpoint,   // QUILLAMORE_FEEDBACK_ENDPOINT
    FeedbackNamespace,  // QUILLAMORE_FEEDBACK_NAMESPACE
    AdUnitId,           // QUILLAMORE_AD_UNIT_ID
    FeedbackShake,      // QUILLAMORE_FEEDBACK_SHAKE
};

// The environment variable's value when it is set, else the build's default.
std::string setting(Setting which);
const char* settingName(Setting which);

}  // namespace quillamore
