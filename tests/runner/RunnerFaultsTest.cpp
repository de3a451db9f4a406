/*
 * Runs the whole runner headless against bad input and failing files, and compares its exit code
 * and complete error output with a table. Each case writes its script into a temporary folder,
 * fills in working options and then lets the table row spoil one of them. Error output is compared
 * whole, so the engine's own logging is switched off during a case.
 */
#include "CaseName.h"
#include "Runner.h"
#include "TempFolder.h"

#include <engine/services/Log.h>

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

namespace quillamore::runner {
namespace {

using test_support::TempFolder;

// A run the command line or the machine gets wrong: a clear message and the exit code, never a run
// that goes on as if all was well.
struct Fault {
    // Labels the case in the test's name.
    const char* what;
    std::string script;  // "{dir}" stands for the test's folder
    // Applied after the defaults are filled in, so it can replace any of them, the script file
    // included.
    std::function<void(Options&, const TempFolder&)> adjust;
    // Zero marks a run that succeeds; the test then expects no closing newline in the error
    // output.
    int exit;
    // A function, since many messages contain the folder's path, known only once the test runs.
    std::function<std::string(const TempFolder&)> message;  // the whole error output
};

class RunnerFaultTest : public testing::TestWithParam<Fault> {
protected:
    // The log switch outlives the test object, so TearDown has to turn it back on. The plain file
    // stands where a path needs a folder, which makes opening plain-file/shot.png fail with "Not a
    // directory".
    void SetUp() override {
        engine::setLogToStandardError(false);
        folder.write("plain-file", "not a folder");
    }
    void TearDown() override { engine::setLogToStandardError(true); }
    TempFolder folder;
};

TEST_P(RunnerFaultTest, EndsWithItsMessageAndExitCode) {
    const Fault& fault = GetParam();
    Options options;
    options.headless = true;
    std::string script = fault.script;
    // Replaces the first "{dir}" only; 5 is the length of that mark. A script with two of them
    // would keep the second as text.
    if (const std::size_t at = script.find("{dir}"); at != std::string::npos)
        script.replace(at, 5, folder.path().string());
    options.scriptFile = folder.write("run.script", script);
    options.assetFolder = defaultAssetFolder();
    options.dataFolder = folder.file("data");
    // Must come after the assignments above, or they would overwrite what the row changed.
    fault.adjust(options, folder);
    std::ostringstream out, errors;
    EXPECT_EQ(runQuillamore(options, out, errors), fault.exit);
    EXPECT_EQ(errors.str(), fault.message(folder) + (fault.exit ? "\n" : ""));
}

auto none = [](Options&, const TempFolder&) {};
// The text is captured by value because the returned function is called long after this parameter
// is gone.
auto fixed(std::string text) {
    return [text](const TempFolder&) { return text; };
}

// /dev/full opens normally and fails on writing, so these rows reach the write check rather than
// the open check. /dev/zero has no end and reports no useful size, so the 64 MiB cap must hold
// while reading. A failed trace ends with kExitFailure, but a failed shot counts as a script
// error, with its line number and kExitUsage.
INSTANTIATE_TEST_SUITE_P(
    Runner, RunnerFaultTest,
    testing::Values(
        Fault{"trace on a full disk", "wait 0.1\n",
              [](Options& o, const TempFolder&) { o.traceFile = "/dev/full"; }, kExitFailure,
              fixed("quillamore: cannot write the trace /dev/full: No space left on device")},
        Fault{"shot on a full disk", "wait 0.1\nshot /dev/full\n", none, kExitUsage,
              fixed("script:2: cannot write /dev/full: No space left on device")},
        Fault{"shot where no folder can be", "shot {dir}/plain-file/shot.png\n", none, kExitUsage,
              [](const TempFolder& f) {
                  return "script:1: cannot write " + f.file("plain-file/shot.png") + ": Not a directory";
              }},
        Fault{
            "script that is a folder", "",
            [](Options& o, const TempFolder& f) { o.scriptFile = f.path().string(); }, kExitUsage,
            [](const TempFolder& f) { return "quillamore: --script names a folder: " + f.path().string(); }},
        Fault{"script without end", "", [](Options& o, const TempFolder&) { o.scriptFile = "/dev/zero"; },
              kExitUsage, fixed("quillamore: script /dev/zero is larger than 64 MiB")},
        Fault{"missing asset folder", "wait 0.1\n",
              [](Options& o, const TempFolder& f) { o.assetFolder = f.file("no-such-art"); }, kExitUsage,
              [](const TempFolder& f) { return "quillamore: no asset folder " + f.file("no-such-art"); }},
        Fault{"touch far off the screen", "wait 0.1\ntap 1e30 512\n", none, kExitUsage,
              fixed("script:2: x '1e30' is far outside the screen (-768 to 1536)")},
        // An editor's byte-order mark is no command.
        Fault{"byte order mark", "\xEF\xBB\xBFwait 0.1\n", none, 0, fixed("")}),
    test_support::namedBy([](const Fault& f) { return f.what; }));

}  // namespace
}  // namespace quillamore::runner
