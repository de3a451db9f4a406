/*
 * Tests the asset folder check in two ways: by calling checkAssetFolder() directly and by running
 * the checker command for its exit code. The whole generated folder must pass, while a fixture
 * copies four files into a temporary folder where tests can remove or replace them without
 * touching the generated ones.
 */
#include "AssetTestSupport.h"

#include <AssetCheck.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace quillamore::assets {
namespace {

namespace fs = std::filesystem;
using testing::kGeneratedFolder;
using testing::kManifestFile;
using testing::shippedManifest;

TEST(GeneratedFolder, PassesTheCheck) {
    const CheckReport report = checkAssetFolder(shippedManifest().entries, kGeneratedFolder);
    EXPECT_EQ(report.checked, shippedManifest().entries.size());
    for (const auto& file : report.missing) ADD_FAILURE() << "missing " << file;
    for (const auto& line : report.wrongSize) ADD_FAILURE() << line;
}

// A small folder copied from the generated one, with a manifest of just its files.
class CheckerFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folder; remove_all() clears what an earlier run with the same id may have left.
        folder_ = fs::temp_directory_path() / ("quillamore-assets-check-" + std::to_string(::getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        for (const char* file : {"hint_image.png", "char1_happy.png", "char1_happy.plist", "BG.mp3"}) {
            const AssetEntry* entry = shippedManifest().find(file);
            // Has to be a fatal assertion, since the next line dereferences the entry.
            ASSERT_NE(entry, nullptr) << file;
            entries_.push_back(*entry);
            fs::copy_file(kGeneratedFolder / file, folder_ / file);
        }
    }
    void TearDown() override { fs::remove_all(folder_); }

    fs::path folder_;
    std::vector<AssetEntry> entries_;
};

TEST_F(CheckerFixture, ReportsARemovedFileAndNothingElse) {
    // The untouched copy must pass first, so that what is reported below can only come from the
    // removal.
    EXPECT_TRUE(checkAssetFolder(entries_, folder_).clean());
    fs::remove(folder_ / "char1_happy.plist");
    const CheckReport report = checkAssetFolder(entries_, folder_);
    EXPECT_EQ(report.missing, std::vector<std::string>{"char1_happy.plist"});
    EXPECT_TRUE(report.wrongSize.empty());
    EXPECT_FALSE(report.complete());
}

TEST_F(CheckerFixture, ReportsPicturesOfAnotherSizeOrNoPicture) {
    // A real picture of another size under the marker's name, and text under the sheet's.
    fs::copy_file(kGeneratedFolder / "close.png", folder_ / "hint_image.png",
                  fs::copy_options::overwrite_existing);
    std::ofstream(folder_ / "char1_happy.png") << "not a picture";
    const CheckReport report = checkAssetFolder(entries_, folder_);
    // Both files still exist, so the folder counts as complete although their contents are wrong.
    EXPECT_TRUE(report.complete());
    // Fatal because the lines below index into the list. They also expect the order in which
    // SetUp() added the entries.
    ASSERT_EQ(report.wrongSize.size(), 2u);
    EXPECT_EQ(report.wrongSize[0], "hint_image.png is 64x64, listed 80x80");
    // rfind() with position 0 is a prefix test, leaving the rest of the message free.
    EXPECT_EQ(report.wrongSize[1].rfind("char1_happy.png is not a PNG", 0), 0u) << report.wrongSize[1];
}

// std::system() returns a wait status, which has to be unpacked to get the exit code; -1 stands
// for a command that did not exit normally.
int runChecker(const std::string& arguments) {
    const std::string command =
        std::string("'") + QUILLAMORE_ASSETS_CHECK + "' " + arguments + " > /dev/null 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(CheckerFixture, CommandExitsOneOnlyWhenSomethingIsMissing) {
    // The arguments are built by appending: GCC 12 warns falsely (-Wrestrict) on "text" + a temporary.
    auto check = [](std::initializer_list<std::filesystem::path> paths, const char* option = "") {
        // Paths are put in single quotes so that spaces survive the shell. The option is added as
        // it is and needs its own trailing space: "--strict " with paths a and b gives --strict
        // 'a' 'b'.
        std::string arguments = option;
        for (const std::filesystem::path& path : paths) {
            arguments += '\'';
            arguments += path.string();
            arguments += "' ";
        }
        return runChecker(arguments);
    };
    EXPECT_EQ(check({kManifestFile, kGeneratedFolder}, "--strict "), 0);
    EXPECT_EQ(check({kManifestFile, folder_}), 1) << "the copy lacks most files";
    EXPECT_EQ(check({kManifestFile}), 2) << "no folder";
    // A manifest that does not exist shares exit code 2 with a missing argument, apart from the 1
    // for missing assets.
    EXPECT_EQ(check({folder_ / "nothing.tsv", folder_}), 2);
}

}  // namespace
}  // namespace quillamore::assets
