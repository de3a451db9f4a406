/*
 * Makes time stamps from the clock or from given seconds and fills their calendar fields once, in
 * init.
 */
#include "feedback/DateStamp.h"

#include "app/GameState.h"

#include <sys/time.h>

namespace quillamore {

int sharedTimezoneOffset() {
    if (timezoneOffset == kTimezoneOffsetUnknown) {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        // tm_gmtoff is in seconds east of UTC, so a zone one hour ahead stores 3600; later calls
        // return the stored value without asking the device.
        timezoneOffset = static_cast<int>(local.tm_gmtoff);
    }
    return timezoneOffset;
}

DateStamp* DateStamp::createWithCurrentTime() {
    timeval now{};
    gettimeofday(&now, nullptr);
    return createWithTime(now.tv_sec, static_cast<int>(now.tv_usec));
}

DateStamp* DateStamp::createWithTime(std::int64_t seconds, int microseconds) {
    return engine::createAutoreleased<DateStamp>(seconds, microseconds);
}

bool DateStamp::init(std::int64_t seconds, int microseconds) {
    seconds_ = seconds;
    microseconds_ = microseconds;
    const auto moment = static_cast<std::time_t>(seconds);
    // localtime_r returns null when the year does not fit its field, and init then fails before
    // any UTC value is set.
    if (!localtime_r(&moment, &local_)) return false;
    utcSeconds_ = seconds - sharedTimezoneOffset();
    const auto utcMoment = static_cast<std::time_t>(utcSeconds_);
    return gmtime_r(&utcMoment, &utc_) != nullptr;
}

}  // namespace quillamore
