#pragma once
// The runner's command line.

#include <cstdint>
#include <string>
#include <vector>

namespace quillamore::runner {

// A frame side above this is refused: one shot of 4096 x 4096 already takes 64 MiB of pixels.
inline constexpr int kMaxFrameSide = 4096;

struct Options {
    bool headless = false;
    std::string scriptFile;  // empty: interactive (or the built-in tour without a display)
    std::string traceFile;   // empty: no trace
    std::string assetFolder;
    std::string dataFolder;
    std::string language;  // empty: from the environment, else "en"
    int frameWidth = 640;
    int frameHeight = 960;
    std::uint32_t seed = 1;
    bool verbose = false;  // the tour's game log on the terminal too, not only in its file
    bool help = false;
};

struct OptionsResult {
    Options options;
    std::string error;  // empty when the command line was good
    bool ok() const { return error.empty(); }
};

// args excludes the program name. Folders left unset take the defaults below.
OptionsResult parseOptions(const std::vector<std::string>& args);

// The build's generated placeholder art.
std::string defaultAssetFolder();
// $XDG_DATA_HOME/quillamore, else ~/.local/share/quillamore.
std::string defaultDataFolder();

const char* usageText();

}  // namespace quillamore::runner
