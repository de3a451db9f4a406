/*
 * Writes engine events to a text file, one line each, as they are emitted. The file is opened
 * first, and only then is a writer built, whose subscription passes events to write().
 */
#include "TraceWriter.h"

#include <engine/services/Log.h>

#include <cerrno>
#include <cstring>

namespace quillamore {
namespace {

// A line break inside a log text would start a false event.
void writeOnOneLine(std::FILE* file, std::string_view text) {
    for (char c : text) std::fputc(c == '\n' || c == '\r' ? ' ' : c, file);
}

}  // namespace

std::unique_ptr<TraceWriter> TraceWriter::open(const std::string& path, std::function<double()> clock) {
    // Mode "w" empties a trace already at that path.
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file) {
        engine::log("TraceWriter: cannot write %s: %s", path.c_str(), std::strerror(errno));
        return nullptr;
    }
    return std::unique_ptr<TraceWriter>(new TraceWriter(file, std::move(clock)));
}

// The lambda keeps this, so the writer must stay at one address; open() puts it on the heap.
TraceWriter::TraceWriter(std::FILE* file, std::function<double()> clock)
    : file_(file),
      clock_(std::move(clock)),
      subscription_(engine::Events::subscribe(
          [this](std::string_view kind, std::string_view fields) { write(kind, fields); })) {}

void TraceWriter::write(std::string_view kind, std::string_view fields) {
    // Read before locking, so the clock function never runs with the mutex held.
    const double seconds = clock_();
    std::lock_guard lock(mutex_);
    std::FILE* file = file_.get();
    std::fprintf(file, "%.3f\t", seconds);
    writeOnOneLine(file, kind);
    if (!fields.empty()) {
        std::fputc('\t', file);
        writeOnOneLine(file, fields);
    }
    std::fputc('\n', file);
    // Flushed per event, so that earlier lines survive a crash.
    std::fflush(file);
}

}  // namespace quillamore
