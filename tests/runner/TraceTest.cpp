/*
 * Checks the event trace at two levels: the writer alone, with a clock the test supplies, and
 * whole headless runs driven by a script. The writer tests emit events while a writer is open and
 * read its file back. The scripted tests share a fixture that writes the script, runs the game and
 * keeps the files in a temporary folder, with error text in a stream. Stamps come from game time,
 * which is why exact times can be expected and two runs compared as text.
 */
#include "Runner.h"
#include "TempFolder.h"

#include <engine/base/Director.h>
#include <engine/scene/Layer.h>
#include <engine/scene/LayerColor.h>
#include <engine/scene/Scene.h>
#include <engine/scene/TransitionScene.h>
#include <engine/services/Events.h>
#include <engine/services/Log.h>
#include <engine/services/TraceWriter.h>
#include <engine/testing/Harness.h>

#include <gtest/gtest.h>
#include <jansson.h>

#include <regex>
#include <sstream>
#include <vector>

namespace quillamore::runner {
namespace {

using test_support::TempFolder;

// A final newline adds no empty entry, so the result has one element per trace line.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

TEST(TraceWriterTest, WritesSecondsKindAndFieldsOnOneLineEach) {
    TempFolder folder;
    double now = 0;
    {
        auto trace = engine::TraceWriter::open(folder.file("trace.tsv"), [&now] { return now; });
        ASSERT_TRUE(trace);
        engine::Events::emit("flush");
        // Stamps are rounded to three decimals, not cut: 1.23456 becomes 1.235, and 61.9996
        // carries over to 62.000.
        now = 1.23456;
        engine::Events::emit("audio", engine::eventFields({"effect", "a.mp3", "loop=0", "id=1"}));
        now = 61.9996;
        // The newline and the carriage return each become one space, so an event can't break out
        // of its line; the one at the end stays as a trailing space.
        engine::Events::emit("log", "two\nlines\r");
    }
    // The writer went with the block above, so this event must leave no line in the file.
    engine::Events::emit("log", "after the writer closed");
    EXPECT_EQ(folder.read("trace.tsv"),
              "0.000\tflush\n"
              "1.235\taudio\teffect\ta.mp3\tloop=0\tid=1\n"
              "62.000\tlog\ttwo lines \n");
}

TEST(TraceWriterTest, AnUnwritableFileGivesNoWriter) {
    EXPECT_FALSE(engine::TraceWriter::open("/nonexistent-folder/trace.tsv", [] { return 0.0; }));
}

TEST(TraceWriterTest, AnnouncesEachSceneThatTakesOverButNotTheTransitionBetween) {
    TempFolder folder;
    engine::Harness harness;
    // A clock fixed at zero gives every line the same 0.000 stamp, which the filter below relies
    // on.
    auto trace = engine::TraceWriter::open(folder.file("trace.tsv"), [] { return 0.0; });
    ASSERT_TRUE(trace);
    engine::announceSceneChanges();

    auto sceneWith = [](engine::Node* layer) {
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(layer);
        return scene;
    };
    engine::Director* director = engine::Director::getInstance();
    director->runWithScene(sceneWith(engine::Layer::create()));
    harness.step();
    director->replaceScene(engine::TransitionScene::create(engine::TransitionEffect::CrossFade, 0.1f,
                                                           sceneWith(engine::LayerColor::create())));
    // Half a second outlasts the 0.1 second transition, so the new scene itself is running
    // afterwards.
    harness.advance(0.5f);
    EXPECT_EQ(director->getRunningScene()->layerClassName(), "LayerColor");

    std::vector<std::string> scenes;
    // The prefix is 12 characters long (five for the time, a tab, five for the kind, a tab), so
    // what is left is the scene's name.
    for (const std::string& line : lines(folder.read("trace.tsv")))
        if (line.starts_with("0.000\tscene\t")) scenes.push_back(line.substr(12));
    EXPECT_EQ(scenes, (std::vector<std::string>{"Layer", "LayerColor"}));
}

// A tiny scripted run of the game: the scene it starts on, a host message that is not JSON, a dump.
class ScriptedRunTest : public testing::Test {
protected:
    void SetUp() override { engine::setLogToStandardError(false); }
    void TearDown() override { engine::setLogToStandardError(true); }

    // The name keeps script, trace and data folder apart, so a second run in one test starts on
    // its own data. Error text is not cleared between calls.
    int run(const std::string& script, const std::string& name = "run") {
        Options options;
        options.headless = true;
        options.scriptFile = folder.write(name + ".script", script);
        options.traceFile = folder.file(name == "run" ? "trace.tsv" : name + ".tsv");
        options.assetFolder = defaultAssetFolder();
        options.dataFolder = folder.file(name + "-data");
        std::ostringstream out;
        return runQuillamore(options, out, errors);
    }

    TempFolder folder;
    std::ostringstream errors;
};

TEST_F(ScriptedRunTest, TraceLinesFollowTheFormatAndGameTime) {
    ASSERT_EQ(run("wait 0.5\nhost not json\nwait 0.1\ndump " + folder.file("dump.json") + "\n"), 0)
        << errors.str();
    const std::vector<std::string> trace = lines(folder.read("trace.tsv"));
    ASSERT_FALSE(trace.empty());

    // seconds with three decimals, a tab, the kind, then tab-separated fields; never a trailing tab.
    const std::regex format(R"(^[0-9]+\.[0-9]{3}\t[a-z-]+(\t[^\t]*)*$)");
    double previous = 0;
    for (const std::string& line : trace) {
        EXPECT_TRUE(std::regex_match(line, format)) << '"' << line << '"';
        // The pattern accepts an empty last field, so a trailing tab needs its own check.
        EXPECT_NE(line.back(), '\t') << line;
        // The conversion stops at the first tab and so reads only the stamp.
        const double seconds = std::stod(line);
        EXPECT_GE(seconds, previous) << line;
        previous = seconds;
    }
    // The two waits add up to 0.6 seconds, and no line may be stamped later.
    EXPECT_LE(previous, 0.6);

    // The first scene is running from the first frame on.
    std::string sceneLine;
    for (const std::string& line : trace)
        if (line.starts_with("0.000\tscene\t")) sceneLine = line;
    ASSERT_FALSE(sceneLine.empty()) << folder.read("trace.tsv");

    // The message arrived after 30 frames and is handled in the next one, which starts at 0.500.
    bool dropped = false;
    for (const std::string& line : trace) dropped |= line.starts_with("0.500\tlog\tMessageBridge: dropped");
    EXPECT_TRUE(dropped) << folder.read("trace.tsv");

    // The trace names the scene as the dump does.
    json_error_t error;
    json_t* dump = json_load_file(folder.file("dump.json").c_str(), 0, &error);
    ASSERT_TRUE(dump) << error.text;
    EXPECT_EQ(sceneLine, std::string("0.000\tscene\t") + json_string_value(json_object_get(dump, "scene")));
    EXPECT_DOUBLE_EQ(json_number_value(json_object_get(dump, "time")), 0.6);
    json_decref(dump);
}

// Game time and the seed decide everything: the wall clock and the machine do not.
TEST_F(ScriptedRunTest, TheSameScriptPlaysTheSameWayTwice) {
    const std::string script = "wait 1\ntap 384 512\ndrag 100 100 600 800 0.5\nshake\nwait 2\ndump " +
                               folder.file("dump.json") + "\n";
    ASSERT_EQ(run(script, "first"), 0) << errors.str();
    // Both runs dump to the same path, so the first result must be read before the second run
    // overwrites it.
    const std::string firstDump = folder.read("dump.json");
    ASSERT_EQ(run(script, "second"), 0) << errors.str();
    // Two empty traces would also be equal, so this makes sure there is something to compare.
    EXPECT_GT(lines(folder.read("first.tsv")).size(), 1u);
    EXPECT_EQ(folder.read("first.tsv"), folder.read("second.tsv"));
    EXPECT_EQ(firstDump, folder.read("dump.json"));
}

TEST_F(ScriptedRunTest, ALineThatCannotBeCarriedOutStopsTheRunWithItsNumber) {
    EXPECT_EQ(run("wait 0.1\n\nsubmit 4242\ndump " + folder.file("late.json") + "\n"), kExitUsage);
    EXPECT_EQ(errors.str(), "script:3: no edit box with tag 4242 in the running scene\n");
    EXPECT_FALSE(std::filesystem::exists(folder.file("late.json")));
}

TEST_F(ScriptedRunTest, ABadLineIsReportedBeforeAnythingRuns) {
    // The first line is valid, yet not even the trace file may exist, since the bad second line
    // stops the run before it starts.
    EXPECT_EQ(run("wait 0.1\ntap 1 2 3\n"), kExitUsage);
    EXPECT_EQ(errors.str(), "script:2: expected tap X Y\n");
    EXPECT_FALSE(std::filesystem::exists(folder.file("trace.tsv")));
}

}  // namespace
}  // namespace quillamore::runner
