#include "TourLog.h"

#include <ostream>

namespace quillamore::runner {

TourLog::TourLog(const std::filesystem::path& file, std::ostream* echo)
    : file_(file, std::ios::out | std::ios::trunc), echo_(echo), opened_(file_.is_open()) {
    if (!opened_) return;
    engine::setLogToStandardError(false);
    sink_ = engine::LogSinkHandle([this](const std::string& line) { write(line); });
}

TourLog::~TourLog() {
    if (!opened_) return;
    sink_ = engine::LogSinkHandle();
    engine::setLogToStandardError(true);
}

void TourLog::write(const std::string& line) {
    // Flushed line by line: after a crash the file still ends with the last thing the game said.
    file_ << line << std::endl;
    if (echo_) *echo_ << line << '\n';
}

bool TourLog::complete() {
    file_.flush();
    return file_.good();
}

}  // namespace quillamore::runner
