#include "Runner.h"
#include "ScopedEnv.h"
#include "TempFolder.h"

#include <engine/services/Log.h>

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>

namespace quillamore::runner {
namespace {

// What the game logged while the sink lived, one line each, as a log file holds it.
class LoggedText {
public:
    const std::string& text() const { return text_; }

private:
    std::string text_;
    engine::LogSinkHandle sink_{[this](const std::string& line) { text_ += line + "\n"; }};
};

// The newcomer's terminal shows the tour's progress, one line a screenshot, and the folder last; the
// game's long log goes to tour.log in that folder (and, verbose, to the terminal as well). Every run
// writes into the same folder, so runs leave no trail of folders.
TEST(TourTest, PrintsEachShotThenItsFolderAndLogsIntoTheFolder) {
    test_support::TempFolder temp;
    const ScopedEnv tmpdir("TMPDIR", temp.path().string());
    Options options;
    options.headless = true;
    options.assetFolder = defaultAssetFolder();
    options.dataFolder = temp.file("data");
    const std::string folder = temp.file("quillamore-tour-" + std::to_string(::getuid()));
    const std::string expectedOutput =
        "tour 1/11: main menu (01-main-menu.png)\n"
        "tour 2/11: language popup (02-language-popup.png)\n"
        "tour 3/11: character selection (03-character-selection.png)\n"
        "tour 4/11: room selection (04-room-selection.png)\n"
        "tour 5/11: bedroom (05-bedroom.png)\n"
        "tour 6/11: bedroom clean (05-bedroom-clean.png)\n"
        "tour 7/11: bathroom (06-bathroom.png)\n"
        "tour 8/11: bathroom clean (06-bathroom-clean.png)\n"
        "tour 9/11: hospital (07-hospital.png)\n"
        "tour 10/11: hospital treated (07-hospital-treated.png)\n"
        "tour 11/11: character selection again (08-character-selection-again.png)\n"
        "tour screenshots and game log: " +
        folder + "\n";
    auto logFile = [&] { return temp.read(std::filesystem::path(folder).filename().string() + "/tour.log"); };

    for (const bool verbose : {false, true}) {
        SCOPED_TRACE(verbose ? "verbose" : "quiet");
        options.verbose = verbose;
        std::ostringstream out, errors;
        std::string logged;
        {
            const LoggedText log;
            EXPECT_EQ(runQuillamore(options, out, errors), 0) << errors.str().substr(0, 2000);
            logged = log.text();
        }
        EXPECT_EQ(out.str(), expectedOutput);
        ASSERT_NE(logged, "");
        // Written afresh by each run, not added to the last one's; compared whole but reported short,
        // as the log runs to thousands of lines.
        const std::string file = logFile();
        EXPECT_TRUE(file == logged) << "tour.log has " << file.size() << " bytes, the game logged "
                                    << logged.size() << ", starting: " << file.substr(0, 200);
        const std::string terminal = errors.str();
        EXPECT_TRUE(terminal == (verbose ? logged : ""))
            << "the terminal got " << terminal.size() << " bytes, starting: " << terminal.substr(0, 200);
    }
    EXPECT_TRUE(std::filesystem::is_regular_file(folder + "/01-main-menu.png"));
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(temp.path())) ++entries;
    EXPECT_EQ(entries, 2u);  // the data folder and the tour's
}

}  // namespace
}  // namespace quillamore::runner
