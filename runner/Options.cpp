/*
 * Turns the command line into an OptionsResult and supplies the default folders and the usage
 * text. Plain flags are matched directly; options with a value are looked up in a table whose
 * handlers check the value and write it into the result. Parsing stops at the first mistake, with
 * the options before it already stored and the default folders not filled in, so a caller has to
 * look at the error first.
 */
#include "Options.h"

#include "Numbers.h"
#include "Quoting.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string_view>

namespace quillamore::runner {
namespace {

// Splits at the first 'x': "640x960" gives 640 and 960, while "640x960x2" fails because
// parseNumber refuses "960x2". The numbers are stored before their range is checked, so "0x960"
// returns false with width already 0.
bool parseFrame(std::string_view text, int& width, int& height) {
    const std::size_t x = text.find('x');
    if (x == std::string_view::npos) return false;
    return parseNumber(text.substr(0, x), width) && parseNumber(text.substr(x + 1), height) && width > 0 &&
           height > 0 && width <= kMaxFrameSide && height <= kMaxFrameSide;
}

// The casts matter: isalpha is undefined for negative values, which a plain char can hold for a
// non-ASCII byte. Case is not changed, so "EN" passes as typed.
bool isLanguageCode(std::string_view text) {
    return text.size() == 2 && std::isalpha(static_cast<unsigned char>(text[0])) &&
           std::isalpha(static_cast<unsigned char>(text[1]));
}

}  // namespace

std::string defaultAssetFolder() {
    return QUILLAMORE_DEFAULT_ASSETS;
}

// An empty variable counts as unset. XDG_DATA_HOME=/d gives /d/quillamore; with only HOME=/h the
// result is /h/.local/share/quillamore; with neither, the same tail goes under the system's
// temporary folder. The path is only worked out here, not created.
std::string defaultDataFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return (std::filesystem::path(xdg) / "quillamore").string();
    const char* home = std::getenv("HOME");
    const std::filesystem::path base =
        home && *home ? std::filesystem::path(home) : std::filesystem::temp_directory_path();
    return (base / ".local/share/quillamore").string();
}

const char* usageText() {
    return "usage: quillamore [options]\n"
           "  --headless      no window, even with a display\n"
           "  --script FILE   play the script, then exit\n"
           "  --trace FILE    write the trace\n"
           "  --assets DIR    the art (default: the build's placeholder art)\n"
           "  --data DIR      the writable folder (default: $XDG_DATA_HOME/quillamore)\n"
           "  --lang CODE     the device language, two letters\n"
           "  --frame WxH     the frame size in pixels (default 640x960)\n"
           "  --seed N        the random seed\n"
           "  --verbose       the tour's game log on the terminal as well\n"
           "  --help          this text\n"
           "With a display and no script the game opens in a window. With no display (or --headless)\n"
           "and no script it plays the built-in tour: one line for each screenshot it saves, then the\n"
           "folder that holds them and the game's log, tour.log. Windows and scripts log to standard\n"
           "error.\n";
}

OptionsResult parseOptions(const std::vector<std::string>& args) {
    OptionsResult result;
    Options& o = result.options;
    // Each option that takes a value: where it goes (false when the value is bad), and what it takes.
    struct Valued {
        std::function<bool(const std::string&)> take;
        std::string expected;
    };
    // Makes a handler that keeps a reference to the field, so the options must outlive the table;
    // both are locals of this call.
    auto into = [](std::string& field) {
        return [&field](const std::string& value) {
            field = value;
            return !value.empty();
        };
    };
    const std::map<std::string, Valued, std::less<>> valued = {
        {"--script", {into(o.scriptFile), "a file"}},
        {"--trace", {into(o.traceFile), "a file"}},
        {"--assets", {into(o.assetFolder), "a folder"}},
        {"--data", {into(o.dataFolder), "a folder"}},
        {"--lang",
         {[&](const std::string& v) {
              // Checked before storing, so a refused code leaves the language as it was.
              if (!isLanguageCode(v)) return false;
              o.language = v;
              return true;
          },
          "two letters"}},
        {"--frame",
         {[&](const std::string& v) { return parseFrame(v, o.frameWidth, o.frameHeight); },
          "WxH, each from 1 to " + std::to_string(kMaxFrameSide)}},
        {"--seed", {[&](const std::string& v) { return parseNumber(v, o.seed); }, "0 to 4294967295"}},
    };

    // Read left to right, so the last of a repeated option wins: "--seed 1 --seed 2" ends with 2.
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--verbose") {
            o.verbose = true;
        } else if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (auto found = valued.find(arg); found != valued.end()) {
            if (i + 1 >= args.size()) {
                result.error = arg + " needs a value";
                return result;
            }
            // Steps past the value so the loop does not read it as an option. Whatever follows is
            // taken, even if it looks like an option itself: "--script --headless" names a file
            // called "--headless".
            const std::string& value = args[++i];
            if (!found->second.take(value)) {
                result.error = "bad value for " + arg + ": " + quotedExcerpt(value) + " (" +
                               found->second.expected + ")";
                return result;
            }
        } else {
            result.error = "unknown option " + quotedExcerpt(arg);
            return result;
        }
    }
    // The handlers refuse empty values, so a folder still empty here was not given. The
    // environment is consulted only in that case.
    if (o.assetFolder.empty()) o.assetFolder = defaultAssetFolder();
    if (o.dataFolder.empty()) o.dataFolder = defaultDataFolder();
    return result;
}

}  // namespace quillamore::runner
