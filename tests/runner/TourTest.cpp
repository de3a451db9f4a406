#include "Runner.h"
#include "ScopedEnv.h"
#include "TempFolder.h"

#include <engine/services/Log.h>

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <sstream>

namespace quillamore::runner {
namespace {

// Tour runs leave no trail of folders: each says where its shots are, and it is the same folder.
TEST(TourTest, EveryRunWritesIntoTheSameFolderAndSaysWhere) {
    test_support::TempFolder temp;
    const ScopedEnv tmpdir("TMPDIR", temp.path().string());
    engine::setLogToStandardError(false);

    Options options;
    options.headless = true;
    options.assetFolder = defaultAssetFolder();
    options.dataFolder = temp.file("data");
    const std::string folder = temp.file("quillamore-tour-" + std::to_string(::getuid()));
    for (int run = 0; run < 2; ++run) {
        std::ostringstream out, errors;
        EXPECT_EQ(runQuillamore(options, out, errors), 0) << errors.str();
        EXPECT_EQ(out.str(), "tour screenshots: " + folder + "\n");
    }
    EXPECT_TRUE(std::filesystem::is_regular_file(folder + "/01-main-menu.png"));
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(temp.path())) ++entries;
    EXPECT_EQ(entries, 2u);  // the data folder and the tour's

    engine::setLogToStandardError(true);
}

}  // namespace
}  // namespace quillamore::runner
