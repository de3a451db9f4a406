#pragma once
// The engine's log call: printf-style, one line per call, handed to every installed sink.

#include <functional>
#include <string>

namespace engine {

void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

// A sink receives each formatted line (without a trailing newline). Sinks live as long as their handle.
class LogSinkHandle {
public:
    LogSinkHandle() = default;
    explicit LogSinkHandle(std::function<void(const std::string&)> sink);
    LogSinkHandle(LogSinkHandle&& other) noexcept;
    LogSinkHandle& operator=(LogSinkHandle&& other) noexcept;
    ~LogSinkHandle();

private:
    int id_ = 0;
};

// Whether lines also go to standard error (on by default; the headless harness turns it off).
void setLogToStandardError(bool on);

}  // namespace engine
