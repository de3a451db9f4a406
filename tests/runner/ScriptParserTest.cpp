/*
 * Checks the script parser at two levels. Tables drive parseLine with single lines, each giving
 * either a filled command or an exact error text. The later tests give parseScript whole texts to
 * check line numbering, stopping at an error, the byte-order mark and the size caps.
 */
#include "CaseName.h"
#include "Script.h"

#include <gtest/gtest.h>

namespace quillamore::runner {
namespace {

// An input line and the complete command expected from it. Fields a command does not use are
// expected to be zero or empty, so a value stored in the wrong place shows up.
struct GoodLine {
    const char* line;
    CommandKind kind;
    std::array<float, 4> values;
    // Durations are kept as frames at 60 a second: 0.5 s is 30.
    int frames;
    int tag;
    const char* text;
    // The default lets rows for commands without an event count leave it out.
    long events = 0;
};

class GoodLineTest : public testing::TestWithParam<GoodLine> {};

TEST_P(GoodLineTest, ParsesToItsCommand) {
    const GoodLine& expected = GetParam();
    std::string error;
    // The 7 is an arbitrary line number that must come back in the command.
    const std::optional<Command> command = parseLine(expected.line, 7, error);
    ASSERT_TRUE(command) << expected.line << ": " << error;
    EXPECT_EQ(command->kind, expected.kind);
    EXPECT_EQ(command->line, 7);
    EXPECT_EQ(command->values, expected.values);
    EXPECT_EQ(command->frames, expected.frames);
    EXPECT_EQ(command->tag, expected.tag);
    EXPECT_EQ(command->text, expected.text);
    EXPECT_EQ(command->events, expected.events);
}

// 0.51 s is 30.6 frames, rounded to 31. A bare "shake" stands for 3 3 3. A '#' starts a comment
// after a file name, even without a blank before it, but belongs to the text of "type" and "host".
// The carriage return of a Windows line ending is dropped. The last row sits exactly on the
// coordinate limits, which are inclusive.
INSTANTIATE_TEST_SUITE_P(
    Script, GoodLineTest,
    testing::Values(
        GoodLine{"wait 1", CommandKind::Wait, {}, 60, 0, ""},
        // Seconds round to whole frames.
        GoodLine{"wait 0.51", CommandKind::Wait, {}, 31, 0, ""},
        GoodLine{"wait 0", CommandKind::Wait, {}, 0, 0, ""},
        GoodLine{"  tap 384 512   # the middle", CommandKind::Tap, {384, 512, 0, 0}, 0, 0, ""},
        GoodLine{"down -10.5 2e2", CommandKind::Down, {-10.5f, 200, 0, 0}, 0, 0, ""},
        GoodLine{"move 1 2", CommandKind::Move, {1, 2, 0, 0}, 0, 0, ""},
        GoodLine{"up\t1\t2", CommandKind::Up, {1, 2, 0, 0}, 0, 0, ""},
        GoodLine{"drag 10 20 30 40 0.5", CommandKind::Drag, {10, 20, 30, 40}, 30, 0, ""},
        GoodLine{"back", CommandKind::Back, {}, 0, 0, ""},
        GoodLine{"shake", CommandKind::Shake, {3, 3, 3, 0}, 0, 0, ""},
        GoodLine{"shake 0 -1 0.5", CommandKind::Shake, {0, -1, 0.5f, 0}, 0, 0, ""},
        // The rest of the line as it is, '#' and inner blanks included.
        GoodLine{R"(host {"calling_method_name":"A#B",  "x": 1}  )",
                 CommandKind::Host,
                 {},
                 0,
                 0,
                 R"({"calling_method_name":"A#B",  "x": 1})"},
        GoodLine{"background", CommandKind::Background, {}, 0, 0, ""},
        GoodLine{"foreground", CommandKind::Foreground, {}, 0, 0, ""},
        GoodLine{"surface", CommandKind::Surface, {}, 0, 0, ""},
        GoodLine{"type 12 Anna  #1 fan", CommandKind::Type, {}, 0, 12, "Anna  #1 fan"},
        GoodLine{"type 12", CommandKind::Type, {}, 0, 12, ""},
        GoodLine{"submit -3", CommandKind::Submit, {}, 0, -3, ""},
        GoodLine{"dump out/state one.json", CommandKind::Dump, {}, 0, 0, "out/state one.json"},
        GoodLine{"shot a.png\r", CommandKind::Shot, {}, 0, 0, "a.png"},
        GoodLine{"shot menu one.png  # after the title", CommandKind::Shot, {}, 0, 0, "menu one.png"},
        GoodLine{"dump end.json#late", CommandKind::Dump, {}, 0, 0, "end.json"},
        GoodLine{"monkey 100000  # a long one", CommandKind::Monkey, {}, 0, 0, "", 100000},
        GoodLine{"monkey 0", CommandKind::Monkey, {}, 0, 0, "", 0},
        // Off the screen, as a drag that overshoots, up to one screen beyond each edge.
        GoodLine{"drag -768 -1024 1536 2048 0", CommandKind::Drag, {-768, -1024, 1536, 2048}, 0, 0, ""}),
    test_support::namedBy([](const GoodLine& c) { return c.line; }));

// A refused line and its whole message, without the "script:N:" prefix that describe() adds.
struct BadLine {
    const char* line;
    const char* message;
};

class BadLineTest : public testing::TestWithParam<BadLine> {};

TEST_P(BadLineTest, IsAnErrorWithAReason) {
    std::string error;
    EXPECT_FALSE(parseLine(GetParam().line, 1, error)) << GetParam().line;
    EXPECT_EQ(error, GetParam().message) << GetParam().line;
}

// Command names are case-sensitive. "nan" and "0x10" are refused although the C library's number
// parsing takes both. An exponent is fine in a coordinate, as "2e2" above, but not in an event
// count. The values -1025, 1537 and 1000000001 are each one past their limit. A long word is cut
// to 40 characters, with its full length added.
INSTANTIATE_TEST_SUITE_P(
    Script, BadLineTest,
    testing::Values(
        BadLine{"jump 1 2", "unknown command 'jump'"}, BadLine{"Tap 1 2", "unknown command 'Tap'"},
        BadLine{"wait", "expected wait S"}, BadLine{"wait -1", "bad seconds '-1'"},
        BadLine{"wait 1s", "bad seconds '1s'"}, BadLine{"wait nan", "bad seconds 'nan'"},
        BadLine{"tap 1", "expected tap X Y"}, BadLine{"tap 1 2 3", "expected tap X Y"},
        BadLine{"tap 1 y", "bad number 'y'"}, BadLine{"down 0x10 2", "bad number '0x10'"},
        BadLine{"drag 1 2 3 4", "expected drag X1 Y1 X2 Y2 S"},
        BadLine{"drag 1 2 3 four 1", "bad number 'four'"}, BadLine{"drag 1 2 3 4 soon", "bad seconds 'soon'"},
        BadLine{"shake 1 2", "expected shake or shake X Y Z"}, BadLine{"back 1", "'back' takes no arguments"},
        BadLine{"host", "expected host JSON"}, BadLine{"type", "expected type TAG TEXT"},
        BadLine{"type name Anna", "bad tag 'name'"}, BadLine{"submit", "expected submit TAG"},
        BadLine{"submit 1.5", "bad tag '1.5'"}, BadLine{"dump", "expected dump FILE"},
        BadLine{"shot   ", "expected shot FILE"}, BadLine{"dump # no file", "expected dump FILE"},
        BadLine{"monkey", "expected monkey N"}, BadLine{"monkey 1 2", "expected monkey N"},
        BadLine{"monkey -1", "bad event count '-1' (0 to 1000000000)"},
        BadLine{"monkey 1e5", "bad event count '1e5' (0 to 1000000000)"},
        BadLine{"monkey 1000000001", "bad event count '1000000001' (0 to 1000000000)"},
        // Such a point would reach the game as an infinite touch.
        BadLine{"tap 1e30 5", "x '1e30' is far outside the screen (-768 to 1536)"},
        BadLine{"down 5 -1025", "y '-1025' is far outside the screen (-1024 to 2048)"},
        BadLine{"drag 1 2 1537 4 1", "x '1537' is far outside the screen (-768 to 1536)"},
        BadLine{"shake 1 -100.5 3", "acceleration '-100.5' is beyond 100 g"},
        // What the message quotes stays short and printable.
        BadLine{"tap 1 22222222222222222222222222222222222222222222222222",
                "bad number '2222222222222222222222222222222222222222\xE2\x80\xA6' (50 bytes)"},
        BadLine{"\x1b[2Jwait 1", "unknown command '\\x1B[2Jwait'"}),
    test_support::namedBy([](const BadLine& c) { return c.line; }));

TEST(ScriptTest, SkipsBlankAndCommentLinesAndNumbersEveryLine) {
    const ParsedScript script = parseScript("# start\n\nwait 1\n   # indented comment\r\ntap 1 2\nback");
    ASSERT_FALSE(script.error);
    ASSERT_EQ(script.commands.size(), 3u);
    EXPECT_EQ(script.commands[0].line, 3);
    EXPECT_EQ(script.commands[1].line, 5);
    EXPECT_EQ(script.commands[2].line, 6);
}

TEST(ScriptTest, ReportsTheFirstBadLineAndKeepsNoCommands) {
    const ParsedScript script = parseScript("wait 1\ntap 1 2\n\nfly\nwait x\n");
    ASSERT_TRUE(script.error);
    EXPECT_EQ(script.error->describe(), "script:4: unknown command 'fly'");
    EXPECT_TRUE(script.commands.empty());
}

TEST(ScriptTest, AByteOrderMarkAtTheStartIsSkipped) {
    const ParsedScript script = parseScript("\xEF\xBB\xBFwait 1\n");
    // The streamed description is evaluated only when the assertion fails, which is when there is
    // an error to dereference.
    ASSERT_FALSE(script.error) << script.error->describe();
    ASSERT_EQ(script.commands.size(), 1u);
    // Anywhere else it is no command.
    EXPECT_TRUE(parseScript("wait 1\n\xEF\xBB\xBFwait 1\n").error);
}

TEST(ScriptTest, ALineOrAScriptPastItsCapIsRefusedWithoutQuotingIt) {
    // The line is the 7 bytes of "type 1 " plus 4194304 letters, which makes the 4194311 in the
    // message.
    std::string text = "wait 1\ntype 1 " + std::string(kMaxLineBytes, 'a') + "\n";
    ParsedScript script = parseScript(text);
    ASSERT_TRUE(script.error);
    EXPECT_EQ(script.error->describe(), "script:2: line longer than 4 MiB (4194311 bytes)");
    EXPECT_TRUE(script.commands.empty());

    // Nothing but newlines, so no single line is too long and only the cap on the whole script can
    // refuse it. That message has no line number.
    text.assign(kMaxScriptBytes + 1, '\n');
    script = parseScript(text);
    ASSERT_TRUE(script.error);
    EXPECT_EQ(script.error->describe(), "script: larger than 64 MiB");
}

// Having no commands is not an error, whether the text is empty, blank or only a comment.
TEST(ScriptTest, AnEmptyScriptHasNothingToDo) {
    for (const char* text : {"", "\n", "# only a comment\n"}) {
        const ParsedScript script = parseScript(text);
        EXPECT_FALSE(script.error) << text;
        EXPECT_TRUE(script.commands.empty()) << text;
    }
}

}  // namespace
}  // namespace quillamore::runner
