#include "app/Settings.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace quillamore {
namespace {

TEST(Settings, BuildDefaultsUntilTheEnvironmentOverridesThem) {
    ::unsetenv("QUILLAMORE_TRACKING_ID");
    ::unsetenv("QUILLAMORE_ANALYTICS_ENDPOINT");
    EXPECT_EQ(setting(Setting::TrackingId), QUILLAMORE_TRACKING_ID_DEFAULT);
    EXPECT_EQ(setting(Setting::AnalyticsEndpoint), QUILLAMORE_ANALYTICS_ENDPOINT_DEFAULT);

    ::setenv("QUILLAMORE_TRACKING_ID", "UA-12345678-9", 1);
    EXPECT_EQ(setting(Setting::TrackingId), "UA-12345678-9");
    // An empty value is a value: it turns the request off rather than falling back.
    ::setenv("QUILLAMORE_ANALYTICS_ENDPOINT", "", 1);
    EXPECT_EQ(setting(Setting::AnalyticsEndpoint), "");
    ::unsetenv("QUILLAMORE_TRACKING_ID");
    ::unsetenv("QUILLAMORE_ANALYTICS_ENDPOINT");
}

}  // namespace
}  // namespace quillamore
