#include "Options.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace quillamore::runner {
namespace {

TEST(OptionsTest, EveryOptionTakesItsValue) {
    const OptionsResult result =
        parseOptions({"--headless", "--script", "a.script", "--trace", "t.tsv", "--assets", "/art", "--data",
                      "/d", "--lang", "fr", "--frame", "768x1024", "--seed", "4294967295"});
    ASSERT_TRUE(result.ok()) << result.error;
    const Options& o = result.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.scriptFile, "a.script");
    EXPECT_EQ(o.traceFile, "t.tsv");
    EXPECT_EQ(o.assetFolder, "/art");
    EXPECT_EQ(o.dataFolder, "/d");
    EXPECT_EQ(o.language, "fr");
    EXPECT_EQ(o.frameWidth, 768);
    EXPECT_EQ(o.frameHeight, 1024);
    EXPECT_EQ(o.seed, 4294967295u);
}

TEST(OptionsTest, DefaultsAreTheWindowTheBuildsArtAndTheUsersDataFolder) {
    const char* saved = std::getenv("XDG_DATA_HOME");
    const std::string restore = saved ? saved : "";
    ::setenv("XDG_DATA_HOME", "/xdg", 1);
    const OptionsResult result = parseOptions({});
    if (saved)
        ::setenv("XDG_DATA_HOME", restore.c_str(), 1);
    else
        ::unsetenv("XDG_DATA_HOME");

    ASSERT_TRUE(result.ok());
    const Options& o = result.options;
    EXPECT_FALSE(o.headless);
    EXPECT_TRUE(o.scriptFile.empty());
    EXPECT_TRUE(o.language.empty());
    EXPECT_EQ(o.frameWidth, 640);
    EXPECT_EQ(o.frameHeight, 960);
    EXPECT_EQ(o.assetFolder, defaultAssetFolder());
    EXPECT_EQ(o.dataFolder, "/xdg/quillamore");
}

struct BadCommandLine {
    std::vector<std::string> args;
    const char* error;
};

class BadOptionsTest : public testing::TestWithParam<BadCommandLine> {};

TEST_P(BadOptionsTest, IsRefusedWithAReason) {
    const OptionsResult result = parseOptions(GetParam().args);
    EXPECT_EQ(result.error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Options, BadOptionsTest,
    testing::Values(BadCommandLine{{"--window"}, "unknown option '--window'"},
                    BadCommandLine{{"extra.script"}, "unknown option 'extra.script'"},
                    BadCommandLine{{"--headless", "--script"}, "--script needs a value"},
                    BadCommandLine{{"--frame", "640"}, "bad value for --frame: '640'"},
                    BadCommandLine{{"--frame", "0x960"}, "bad value for --frame: '0x960'"},
                    BadCommandLine{{"--frame", "640x960x2"}, "bad value for --frame: '640x960x2'"},
                    BadCommandLine{{"--frame", "-640x960"}, "bad value for --frame: '-640x960'"},
                    BadCommandLine{{"--seed", "-1"}, "bad value for --seed: '-1'"},
                    BadCommandLine{{"--seed", "4294967296"}, "bad value for --seed: '4294967296'"},
                    BadCommandLine{{"--lang", "fra"}, "bad value for --lang: 'fra'"},
                    BadCommandLine{{"--lang", "f1"}, "bad value for --lang: 'f1'"},
                    BadCommandLine{{"--data", ""}, "bad value for --data: ''"}));

}  // namespace
}  // namespace quillamore::runner
