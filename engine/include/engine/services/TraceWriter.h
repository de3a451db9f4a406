#pragma once
// Writes every event of the bus to a file, one a line: seconds since start with three decimals, a tab,
// the kind, then its tab-separated fields. Events may come from any thread; each line is flushed at
// once so that a reader (or a crash) sees everything up to the last event. The runner and the JNI
// natives both trace through this one writer.

#include <engine/services/Events.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

namespace engine {

class TraceWriter {
public:
    // clock tells the seconds since start; it is called on the emitting thread.
    // Null (and one log line) when the file cannot be opened.
    static std::unique_ptr<TraceWriter> open(const std::string& path, std::function<double()> clock);

    void write(std::string_view kind, std::string_view fields);
    // Empty while every line has reached the file; else why the first one did not (a full disk).
    std::string writeError() const;

private:
    struct FileCloser {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    TraceWriter(std::FILE* file, std::function<double()> clock);

    mutable std::mutex mutex_;
    std::unique_ptr<std::FILE, FileCloser> file_;
    std::string writeError_;
    std::function<double()> clock_;
    Events::Subscription subscription_;  // last: stops deliveries before the file closes
};

// Makes the director emit a "scene" event, fields the class of its layer, whenever a scene becomes
// the running one (a transition's scene once the transition ends). Takes the director's single
// scene-changed slot.
void announceSceneChanges();

}  // namespace engine
