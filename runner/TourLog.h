#pragma once
// Where the tour's game log goes: a file in the tour's folder, so the terminal shows only the tour's
// progress; with verbose, the terminal gets each line as well. While it lives, the engine's own
// standard-error output is off.

#include <engine/services/Log.h>

#include <filesystem>
#include <fstream>
#include <iosfwd>
#include <string>

namespace quillamore::runner {

class TourLog {
public:
    // echo: the terminal's stream for verbose runs, else null.
    TourLog(const std::filesystem::path& file, std::ostream* echo);
    ~TourLog();
    TourLog(const TourLog&) = delete;
    TourLog& operator=(const TourLog&) = delete;

    bool opened() const { return opened_; }
    // False when a line could not be written (a full disk): the file is not the whole log.
    bool complete();

private:
    void write(const std::string& line);

    std::ofstream file_;
    std::ostream* echo_;
    bool opened_;
    engine::LogSinkHandle sink_;
};

}  // namespace quillamore::runner
