/*
 * Keeps emitted events as lines of text, the kind followed by its tab-separated fields. The
 * subscriber and the readers share lines_ under one mutex, and readers get copies.
 */
#include <engine/services/EventRecorder.h>

namespace engine {

EventRecorder::EventRecorder()
    : subscription_(Events::subscribe([this](std::string_view kind, std::string_view fields) {
          std::string line(kind);
          if (!fields.empty()) {
              line += '\t';
              line += fields;
          }
          std::lock_guard lock(mutex_);
          lines_.push_back(std::move(line));
      })) {}

std::vector<std::string> EventRecorder::lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

std::vector<std::string> EventRecorder::lines(std::string_view kind) const {
    std::vector<std::string> matching;
    std::lock_guard lock(mutex_);
    for (const std::string& line : lines_) {
        // The kind must be followed by a tab or the end of the line, so "http" does not match
        // "http-done".
        if (line.starts_with(kind) && (line.size() == kind.size() || line[kind.size()] == '\t')) {
            matching.push_back(line);
        }
    }
    return matching;
}

void EventRecorder::clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

}  // namespace engine
