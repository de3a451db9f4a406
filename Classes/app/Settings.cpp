/*
 * Resolves a deployment setting by using the enum value as an index into one table, reading the
 * environment anew on each lookup.
 */
#include "app/Settings.h"

#include <cstdlib>

namespace quillamore {

namespace {
struct SettingEntry {
    const char* name;
    const char* buildDefault;
};

// Rows must keep the order of the Setting enum: TrackingId is 1 and so reads the second row.
constexpr SettingEntry kSettings[] = {
    {"QUILLAMORE_ANALYTICS_ENDPOINT", QUILLAMORE_ANALYTICS_ENDPOINT_DEFAULT},
    {"QUILLAMORE_TRACKING_ID", QUILLAMORE_TRACKING_ID_DEFAULT},
    {"QUILLAMORE_ANALYTICS_NUMBER", QUILLAMORE_ANALYTICS_NUMBER_DEFAULT},
    {"QUILLAMORE_FEEDBACK_ENDPOINT", QUILLAMORE_FEEDBACK_ENDPOINT_DEFAULT},
    {"QUILLAMORE_FEEDBACK_NAMESPACE", QUILLAMORE_FEEDBACK_NAMESPACE_DEFAULT},
    {"QUILLAMORE_AD_UNIT_ID", QUILLAMORE_AD_UNIT_ID_DEFAULT},
    {"QUILLAMORE_FEEDBACK_SHAKE", QUILLAMORE_FEEDBACK_SHAKE_DEFAULT},
};
}  // namespace

const char* settingName(Setting which) {
    return kSettings[static_cast<int>(which)].name;
}

std::string setting(Setting which) {
    const SettingEntry& entry = kSettings[static_cast<int>(which)];
    // A variable set to empty text still overrides the default, because getenv returns null just
    // for an unset one.
    if (const char* value = std::getenv(entry.name)) return value;
    return entry.buildDefault;
}

}  // namespace quillamore
