#pragma once
// One moment, with its local and UTC calendar breakdowns. The UTC breakdown comes from the
// process-wide timezoneOffset, learnt from the device the first time a stamp is made and kept for
// the rest of the run.

#include <engine/base/Ref.h>

#include <cstdint>
#include <ctime>

namespace quillamore {

class DateStamp : public engine::Ref {
public:
    // The current time of day, seconds and microseconds. Autoreleased.
    static DateStamp* createWithCurrentTime();
    static DateStamp* createWithTime(std::int64_t seconds, int microseconds);
    bool init(std::int64_t seconds, int microseconds);

    std::int64_t getSeconds64() const { return seconds_; }
    int getMicroseconds() const { return microseconds_; }
    std::int64_t getUtcSeconds() const { return utcSeconds_; }

    // Local fields.
    int getYear() const { return local_.tm_year + 1900; }
    int getMonth() const { return local_.tm_mon + 1; }
    int getDay() const { return local_.tm_mday; }
    int getHours() const { return local_.tm_hour; }
    int getMinutes() const { return local_.tm_min; }
    int getSeconds() const { return local_.tm_sec; }
    const std::tm& localFields() const { return local_; }
    const std::tm& utcFields() const { return utc_; }

protected:
    DateStamp() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    std::int64_t seconds_ = 0;
    int microseconds_ = 0;
    std::int64_t utcSeconds_ = 0;
    std::tm local_{};
    std::tm utc_{};
};

// timezoneOffset, filled in from the device's local time on first use.
int sharedTimezoneOffset();

}  // namespace quillamore
