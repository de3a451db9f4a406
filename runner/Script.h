#pragma once
// The script language: one command a line, '#' starts a comment. Coordinates are in the 768 x 1024
// design space; time is counted in frames of 1/60 s. The whole script is parsed before anything runs,
// so a typo late in a long script costs nothing.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillamore::runner {

inline constexpr int kFramesPerSecond = 60;

// The design space of script coordinates (origin bottom left). A point may lie off the screen (a drag
// that overshoots) but not more than one screen beyond an edge.
inline constexpr float kDesignWidth = 768, kDesignHeight = 1024;

// A shake's acceleration, in g, each way.
inline constexpr float kMaxAcceleration = 100;

// The most events one monkey line plays.
inline constexpr long kMaxMonkeyEvents = 1'000'000'000;

// Bounds on what is read: a script is a file of commands, not a stream without end.
inline constexpr std::size_t kMaxScriptBytes = std::size_t{64} << 20;
inline constexpr std::size_t kMaxLineBytes = std::size_t{4} << 20;

enum class CommandKind {
    Wait,
    Down,
    Move,
    Up,
    Tap,
    Drag,
    Back,
    Shake,
    Host,
    Background,
    Foreground,
    Surface,
    Type,
    Submit,
    Dump,
    Shot,
    Monkey,
};

struct Command {
    CommandKind kind = CommandKind::Wait;
    int line = 0;
    std::array<float, 4> values{};  // touch points (x, y[, x2, y2]) or acceleration (x, y, z)
    int frames = 0;                 // wait, drag
    int tag = 0;                    // type, submit
    long events = 0;                // monkey
    std::string text;               // host JSON, typed text, file name
};

struct ScriptError {
    int line = 0;  // 0: the script as a whole
    std::string message;
    // "script:LINE: message" (or "script: message"), as printed.
    std::string describe() const;
};

struct ParsedScript {
    std::vector<Command> commands;
    std::optional<ScriptError> error;  // the first bad line; commands is then empty
};

// A UTF-8 byte-order mark at the start is skipped.
ParsedScript parseScript(std::string_view text);

// One line; nullopt for a blank or comment line.
std::optional<Command> parseLine(std::string_view line, int number, std::string& error);

}  // namespace quillamore::runner
