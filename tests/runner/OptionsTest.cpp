/*
 * Checks how parseOptions turns a list of arguments into either filled Options or an error
 * message. Accepted command lines have a test each, which asserts ok() before it reads the
 * options. Refused ones are rows of a table, and each row runs as a case of its own that compares
 * the whole message. The limits are tried from both sides: the largest frame and seed that pass,
 * and the values one above them that do not.
 */
#include "CaseName.h"
#include "Options.h"
#include "ScopedEnv.h"

#include <gtest/gtest.h>

namespace quillamore::runner {
namespace {

TEST(OptionsTest, EveryOptionTakesItsValue) {
    const OptionsResult result =
        parseOptions({"--headless", "--script", "a.script", "--trace", "t.tsv", "--assets", "/art", "--data",
                      "/d", "--lang", "fr", "--frame", "768x1024", "--seed", "4294967295", "--verbose"});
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
    // 2^32 - 1, the largest seed, which a signed 32-bit number could not hold. The table below
    // refuses the next one up.
    EXPECT_EQ(o.seed, 4294967295u);
    EXPECT_TRUE(o.verbose);
}

TEST(OptionsTest, DefaultsAreTheWindowTheBuildsArtAndTheUsersDataFolder) {
    // Fixes the folder that the default data path starts from, so the expected "/xdg/quillamore"
    // does not depend on who runs the test. It must be in place before parseOptions is called.
    const ScopedEnv xdg("XDG_DATA_HOME", "/xdg");
    const OptionsResult result = parseOptions({});
    ASSERT_TRUE(result.ok());
    const Options& o = result.options;
    EXPECT_FALSE(o.headless);
    EXPECT_FALSE(o.verbose);
    EXPECT_TRUE(o.scriptFile.empty());
    EXPECT_TRUE(o.language.empty());
    EXPECT_EQ(o.frameWidth, 640);
    EXPECT_EQ(o.frameHeight, 960);
    EXPECT_EQ(o.assetFolder, defaultAssetFolder());
    EXPECT_EQ(o.dataFolder, "/xdg/quillamore");
}

struct BadCommandLine {
    // The arguments without the program's name: the first entry is already parsed as an option.
    std::vector<std::string> args;
    std::string error;
};

class BadOptionsTest : public testing::TestWithParam<BadCommandLine> {};

TEST_P(BadOptionsTest, IsRefusedWithAReason) {
    const OptionsResult result = parseOptions(GetParam().args);
    // The full text is compared, so rewording a message or changing a limit means changing the
    // rows as well.
    EXPECT_EQ(result.error, GetParam().error);
}

// The ending shared by the --frame errors. The rows wrap the text before it in std::string, since
// two plain character pointers cannot be added.
constexpr const char* kFrame = " (WxH, each from 1 to 4096)";

INSTANTIATE_TEST_SUITE_P(
    Options, BadOptionsTest,
    testing::Values(
        BadCommandLine{{"--window"}, "unknown option '--window'"},
        BadCommandLine{{"extra.script"}, "unknown option 'extra.script'"},
        BadCommandLine{{"--headless", "--script"}, "--script needs a value"},
        BadCommandLine{{"--frame", "640"}, std::string("bad value for --frame: '640'") + kFrame},
        BadCommandLine{{"--frame", "0x960"}, std::string("bad value for --frame: '0x960'") + kFrame},
        BadCommandLine{{"--frame", "640x960x2"}, std::string("bad value for --frame: '640x960x2'") + kFrame},
        BadCommandLine{{"--frame", "-640x960"}, std::string("bad value for --frame: '-640x960'") + kFrame},
        // One shot of this size took seconds and gigabytes.
        BadCommandLine{{"--frame", "16384x16384"},
                       std::string("bad value for --frame: '16384x16384'") + kFrame},
        BadCommandLine{{"--frame", "640x4097"}, std::string("bad value for --frame: '640x4097'") + kFrame},
        BadCommandLine{{"--seed", "-1"}, "bad value for --seed: '-1' (0 to 4294967295)"},
        BadCommandLine{{"--seed", "4294967296"}, "bad value for --seed: '4294967296' (0 to 4294967295)"},
        BadCommandLine{{"--lang", "fra"}, "bad value for --lang: 'fra' (two letters)"},
        BadCommandLine{{"--lang", "f1"}, "bad value for --lang: 'f1' (two letters)"},
        BadCommandLine{{"--data", ""}, "bad value for --data: '' (a folder)"},
        // What the message quotes stays short and printable.
        BadCommandLine{{std::string(5000, 'x')},
                       "unknown option '" + std::string(40, 'x') + "\xE2\x80\xA6' (5000 bytes)"},
        BadCommandLine{{"--lang", "\x1b[2J"}, "bad value for --lang: '\\x1B[2J' (two letters)"}),
    test_support::namedBy([](const BadCommandLine& c) {
        // Joins the arguments with spaces, so {"--frame", "640"} gives "--frame 640 ". gtest wants
        // a different name for each case of a suite, so a new row should differ in its arguments
        // and not just in its error.
        std::string text;
        for (const std::string& arg : c.args) text += arg + " ";
        return text;
    }));

TEST(OptionsTest, TheLargestFrameIsAccepted) {
    const OptionsResult result = parseOptions({"--frame", "4096x4096"});
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(result.options.frameWidth, 4096);
}

}  // namespace
}  // namespace quillamore::runner
