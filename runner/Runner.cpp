#include "Runner.h"

#include "GameSession.h"
#include "HeadlessDriver.h"
#include "Script.h"
#include "ScriptPlayer.h"
#include "SdlWindow.h"
#include "SoundDevice.h"
#include "Tour.h"
#include "TourLog.h"
#include "WindowDriver.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>

namespace quillamore::runner {
namespace {

// Why the script cannot be played, or nullopt once text holds it. Read in pieces up to the cap, so
// an endless file (/dev/zero) is refused rather than exhausting memory.
std::optional<std::string> readScript(const std::string& path, std::string& text) {
    std::error_code ignored;
    if (std::filesystem::is_directory(path, ignored)) return "--script names a folder: " + path;
    std::ifstream in(path, std::ios::binary);
    if (!in) return "cannot read script " + path;
    text.clear();
    char piece[1 << 16];
    while (in.read(piece, sizeof piece) || in.gcount() > 0) {
        text.append(piece, static_cast<std::size_t>(in.gcount()));
        if (text.size() > kMaxScriptBytes)
            return "script " + path + " is larger than " + std::to_string(kMaxScriptBytes >> 20) + " MiB";
    }
    if (in.bad()) return "cannot read script " + path;
    return std::nullopt;
}

// Every tour run of this user writes into one folder, so runs do not pile up folders: the shots of
// the last run are there. A path someone else could have made (another owner, a link) is not used;
// a fresh folder is made instead.
std::string tourFolder() {
    const std::filesystem::path temp = std::filesystem::temp_directory_path();
    const std::string reused = (temp / ("quillamore-tour-" + std::to_string(::getuid()))).string();
    ::mkdir(reused.c_str(), 0700);
    struct stat info {};
    if (::lstat(reused.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::getuid())
        return reused;
    std::string pattern = (temp / "quillamore-tour-XXXXXX").string();
    return ::mkdtemp(pattern.data()) ? pattern : std::string();
}

}  // namespace

int runQuillamore(const Options& options, std::ostream& out, std::ostream& err) {
    if (options.help) {
        out << usageText();
        return 0;
    }

    // Parse everything first: a bad line is reported before the game starts.
    ParsedScript script;
    const bool scripted = !options.scriptFile.empty();
    if (scripted) {
        std::string text;
        if (const auto problem = readScript(options.scriptFile, text)) {
            err << "quillamore: " << *problem << "\n";
            return kExitUsage;
        }
        script = parseScript(text);
        if (script.error) {
            err << script.error->describe() << "\n";
            return kExitUsage;
        }
    }

    // Without its pictures the game would only show "missing" placeholders.
    if (std::error_code ignored; !std::filesystem::is_directory(options.assetFolder, ignored)) {
        err << "quillamore: no asset folder " << options.assetFolder << "\n";
        return kExitUsage;
    }

    std::unique_ptr<SdlWindow> window;
    if (!options.headless) {
        std::string why;
        window = SdlWindow::open(options.frameWidth, options.frameHeight, why);
        if (!window && displayAvailable()) err << "quillamore: no window (" << why << "), running headless\n";
    }

    std::filesystem::path outputFolder = std::filesystem::current_path();
    const bool touring = !scripted && !window;
    // Made before the session, so the game's last lines, logged as it shuts down, reach the file too.
    std::optional<TourLog> tourLog;
    if (touring) {
        script = parseScript(tourScript());
        outputFolder = tourFolder();
        if (outputFolder.empty()) {
            err << "quillamore: cannot make a folder for the tour's screenshots\n";
            return kExitFailure;
        }
        tourLog.emplace(outputFolder / kTourLogFile, options.verbose ? &err : nullptr);
        if (!tourLog->opened()) {
            err << "quillamore: cannot write the tour's log " << (outputFolder / kTourLogFile).string()
                << "\n";
            return kExitFailure;
        }
    }
    chooseAudioDriver(window != nullptr);

    SessionOptions sessionOptions;
    sessionOptions.assetFolder = options.assetFolder;
    sessionOptions.dataFolder = options.dataFolder;
    sessionOptions.language = options.language;
    sessionOptions.traceFile = options.traceFile;
    sessionOptions.frameWidth = options.frameWidth;
    sessionOptions.frameHeight = options.frameHeight;
    sessionOptions.seed = options.seed;
    sessionOptions.audioDevice = window != nullptr;
    GameSession session(sessionOptions);
    if (!options.traceFile.empty() && !session.traceOpen()) {
        err << "quillamore: cannot write the trace " << options.traceFile << "\n";
        return kExitUsage;
    }
    // A trace with lines missing would pass for a complete one.
    auto traceLost = [&] {
        const std::string why = session.traceWriteError();
        if (!why.empty())
            err << "quillamore: cannot write the trace " << options.traceFile << ": " << why << "\n";
        return !why.empty();
    };
    if (traceLost()) return kExitFailure;

    std::unique_ptr<FrameDriver> driver;
    if (window) {
        std::string why;
        driver = WindowDriver::create(*window, session, !scripted, why);
        if (!driver) {
            err << "quillamore: " << why << " (--headless runs without a window)\n";
            return kExitFailure;
        }
    } else {
        driver = std::make_unique<HeadlessDriver>(session);
    }

    if (!scripted && !touring) {
        while (driver->frame()) {
        }
        return traceLost() ? kExitFailure : 0;
    }
    ScriptPlayer player(session, *driver, outputFolder);
    if (touring) {
        const auto stops =
            static_cast<int>(std::count_if(script.commands.begin(), script.commands.end(),
                                           [](const Command& c) { return c.kind == CommandKind::Shot; }));
        player.onShotSaved([&out, stops, stop = 0](const std::string& file) mutable {
            out << tourStopLine(++stop, stops, file) << std::endl;
        });
    }
    const PlayResult result = player.play(script.commands);
    if (!result.monkeySummary.empty()) out << result.monkeySummary << std::endl;
    // Last, so it is what the terminal shows when the tour is over.
    if (touring) out << "tour screenshots and game log: " << outputFolder.string() << std::endl;
    if (result.error) {
        err << result.error->describe() << "\n";
        return kExitUsage;
    }
    if (touring && !tourLog->complete()) {
        err << "quillamore: the tour's log " << (outputFolder / kTourLogFile).string()
            << " could not be written to the end\n";
        return kExitFailure;
    }
    return traceLost() ? kExitFailure : 0;
}

int runQuillamore(int argc, char** argv, std::ostream& out, std::ostream& err) {
    const OptionsResult parsed = parseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.ok()) {
        err << "quillamore: " << parsed.error << "\n" << usageText();
        return kExitUsage;
    }
    return runQuillamore(parsed.options, out, err);
}

}  // namespace quillamore::runner
