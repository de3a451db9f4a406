#include "services/SubscriberList.h"

#include <engine/services/Events.h>
#include <engine/services/Log.h>

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <utility>

#ifdef __ANDROID__
#include <android/log.h>
#endif

namespace engine {
namespace {

using Sink = std::function<void(const std::string&)>;
using Sinks = detail::SubscriberList<Sink>;

// Never destroyed: services torn down at exit may still log.
Sinks& sinks() {
    static Sinks& list = *new Sinks;
    return list;
}

std::atomic<bool> toStandardError{true};

void formatLine(std::string& line, const char* format, va_list args) {
    va_list measure;
    va_copy(measure, args);
    const int length = std::vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    if (length <= 0) {
        line.clear();
        return;
    }
    line.resize(static_cast<std::size_t>(length));
    // The string owns length + 1 bytes (its terminator), which is what vsnprintf writes.
    std::vsnprintf(line.data(), line.size() + 1, format, args);
}

// Each thread formats into a line it keeps, so steady logging allocates nothing; a sink that logs
// while a line is delivered gets a line of its own.
class LineBuffer {
public:
    LineBuffer() : line_(depth_ < kKept ? kept_[depth_] : extra_) { ++depth_; }
    ~LineBuffer() { --depth_; }
    LineBuffer(const LineBuffer&) = delete;
    LineBuffer& operator=(const LineBuffer&) = delete;
    std::string& line() { return line_; }

private:
    static constexpr int kKept = 2;
    static thread_local std::string kept_[kKept];
    static thread_local int depth_;
    std::string extra_;
    std::string& line_;
};
thread_local std::string LineBuffer::kept_[LineBuffer::kKept];
thread_local int LineBuffer::depth_ = 0;

}  // namespace

void log(const char* format, ...) {
    LineBuffer buffer;
    std::string& line = buffer.line();
    va_list args;
    va_start(args, format);
    formatLine(line, format, args);
    va_end(args);

    sinks().withLock([&] {
#ifdef __ANDROID__
        // An app's standard error goes nowhere: its log is the system's.
        if (toStandardError.load()) __android_log_write(ANDROID_LOG_INFO, "Quillamore", line.c_str());
#else
        if (toStandardError.load()) std::fprintf(stderr, "%s\n", line.c_str());
#endif
        sinks().deliver(line);
    });
    Events::emit("log", line);
}

LogSinkHandle::LogSinkHandle(std::function<void(const std::string&)> sink)
    : id_(sinks().add(std::move(sink))) {}

LogSinkHandle::LogSinkHandle(LogSinkHandle&& other) noexcept : id_(std::exchange(other.id_, 0)) {}

LogSinkHandle& LogSinkHandle::operator=(LogSinkHandle&& other) noexcept {
    if (this != &other) {
        if (id_) sinks().remove(id_);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

LogSinkHandle::~LogSinkHandle() {
    if (id_) sinks().remove(id_);
}

void setLogToStandardError(bool on) {
    toStandardError.store(on);
}

}  // namespace engine
