/*
 * Writes events to a text file, one line each, with tabs between the time, the kind and any
 * fields. open() empties or creates the file and returns null after logging if it cannot;
 * otherwise the new writer subscribes to the event bus, which then calls write().
 * announceSceneChanges() feeds scene names into the same bus.
 */
#include <engine/base/Director.h>
#include <engine/scene/Scene.h>
#include <engine/scene/TransitionScene.h>
#include <engine/services/Log.h>
#include <engine/services/TraceWriter.h>

#include <cerrno>
#include <cstring>

namespace engine {
namespace {

// A line break inside a log text would start a false event.
void writeOnOneLine(std::FILE* file, std::string_view text) {
    for (char c : text) std::fputc(c == '\n' || c == '\r' ? ' ' : c, file);
}

}  // namespace

std::unique_ptr<TraceWriter> TraceWriter::open(const std::string& path, std::function<double()> clock) {
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file) {
        log("TraceWriter: cannot write %s: %s", path.c_str(), std::strerror(errno));
        return nullptr;
    }
    return std::unique_ptr<TraceWriter>(new TraceWriter(file, std::move(clock)));
}

// An event may arrive as soon as the subscription exists, and write() needs the file and the clock
// by then. Members are initialized in the order the class declares them, not the order listed
// here.
TraceWriter::TraceWriter(std::FILE* file, std::function<double()> clock)
    : file_(file),
      clock_(std::move(clock)),
      subscription_(Events::subscribe(
          [this](std::string_view kind, std::string_view fields) { write(kind, fields); })) {}

void TraceWriter::write(std::string_view kind, std::string_view fields) {
    const double seconds = clock_();
    // Keeps a line whole and guards writeError_, which another thread may be reading.
    std::lock_guard lock(mutex_);
    std::FILE* file = file_.get();
    // A time of 1.2346 is written as 1.235.
    std::fprintf(file, "%.3f\t", seconds);
    writeOnOneLine(file, kind);
    if (!fields.empty()) {
        std::fputc('\t', file);
        writeOnOneLine(file, fields);
    }
    std::fputc('\n', file);
    // Flushing after each line keeps earlier lines on file if the process dies. Only the first
    // error is kept.
    if (std::fflush(file) != 0 && writeError_.empty()) writeError_ = std::strerror(errno);
}

std::string TraceWriter::writeError() const {
    std::lock_guard lock(mutex_);
    return writeError_;
}

void announceSceneChanges() {
    // A transition only stands in for the scene coming in, which is announced when it takes over.
    Director::getInstance()->setSceneChangedHandler([](Scene* scene) {
        if (scene && !dynamic_cast<TransitionScene*>(scene)) Events::emit("scene", scene->layerClassName());
    });
}

}  // namespace engine
