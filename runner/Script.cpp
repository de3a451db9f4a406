/*
 * Turns script text into a list of commands, all or nothing. parseScript cuts the text into lines
 * and hands each to parseLine, which looks up the first word in kCommands and then reads the rest
 * as raw text or as words and numbers, depending on the kind. Problems travel in an error string,
 * where empty means good; the first filled one ends the parse and is reported with its line
 * number. Parsing works on views into the script, and a command copies just the text it keeps.
 */
#include "Script.h"

#include "Numbers.h"
#include "Quoting.h"

#include <cmath>

namespace quillamore::runner {
namespace {

// '\r' counts as a blank, so the line endings of a CRLF file vanish in trim.
constexpr std::string_view kBlanks = " \t\r";

// Once a first non-blank is found, a last one exists too, so the second search cannot fail. For "
// up 1 " they are at 2 and 5, which leaves the 4 characters "up 1".
std::string_view trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// Splits off the first word; rest keeps everything after the blanks that follow it.
std::string_view firstWord(std::string_view text, std::string_view& rest) {
    // The text must not begin with a blank, or the word comes out empty; the callers trim it
    // beforehand.
    const std::size_t end = text.find_first_of(kBlanks);
    if (end == std::string_view::npos) {
        rest = {};
        return text;
    }
    rest = trim(text.substr(end));
    return text.substr(0, end);
}

std::vector<std::string_view> words(std::string_view text) {
    std::vector<std::string_view> out;
    while (!(text = trim(text)).empty()) {
        std::string_view rest;
        out.push_back(firstWord(text, rest));
        text = rest;
    }
    return out;
}

// NaN has to be refused here: every range check in the callers compares with < or >, which is
// false for NaN, and would let it through.
bool toFloat(std::string_view text, float& out) {
    return parseNumber(text, out) && std::isfinite(out);
}

// Rounds to the nearest frame: 0.5 s gives 30 frames, 0.01 s gives 1 and 0.005 s gives 0. The
// limit of one day is 5,184,000 frames, which fits an int. On failure frames is left as it was.
bool toFrames(std::string_view text, int& frames) {
    float seconds = 0;
    if (!toFloat(text, seconds) || seconds < 0 || seconds > 24 * 3600) return false;
    frames = static_cast<int>(std::lround(seconds * kFramesPerSecond));
    return true;
}

struct CommandWord {
    std::string_view name;
    CommandKind kind;
};

// A new command needs a row here and, if it takes arguments, a case in parseLine; without one it
// falls to the default branch, which refuses arguments.
constexpr CommandWord kCommands[] = {
    {"wait", CommandKind::Wait},
    {"down", CommandKind::Down},
    {"move", CommandKind::Move},
    {"up", CommandKind::Up},
    {"tap", CommandKind::Tap},
    {"drag", CommandKind::Drag},
    {"back", CommandKind::Back},
    {"shake", CommandKind::Shake},
    {"host", CommandKind::Host},
    {"background", CommandKind::Background},
    {"foreground", CommandKind::Foreground},
    {"surface", CommandKind::Surface},
    {"type", CommandKind::Type},
    {"submit", CommandKind::Submit},
    {"dump", CommandKind::Dump},
    {"shot", CommandKind::Shot},
    {"monkey", CommandKind::Monkey},
};

// Reads the first count words as numbers into command.values.
bool readNumbers(const std::vector<std::string_view>& args, std::size_t count, Command& command,
                 std::string& error) {
    // args must hold at least count words, and count may not exceed the four slots of values. The
    // callers check the number of words with expect before they get here.
    for (std::size_t i = 0; i < count; ++i) {
        if (!toFloat(args[i], command.values[i])) {
            error = "bad number " + quotedExcerpt(args[i]);
            return false;
        }
    }
    return true;
}

// Reads the first count words as points: x, y, x, y…
bool readPoints(const std::vector<std::string_view>& args, std::size_t count, Command& command,
                std::string& error) {
    if (!readNumbers(args, count, command, error)) return false;
    for (std::size_t i = 0; i < count; ++i) {
        const bool isX = i % 2 == 0;
        const float size = isX ? kDesignWidth : kDesignHeight;
        // Both ends are allowed: x runs from -768 to 1536 and y from -1024 to 2048.
        if (command.values[i] < -size || command.values[i] > 2 * size) {
            error = std::string(isX ? "x " : "y ") + quotedExcerpt(args[i]) + " is far outside the screen (" +
                    std::to_string(static_cast<int>(-size)) + " to " +
                    std::to_string(static_cast<int>(2 * size)) + ")";
            return false;
        }
    }
    return true;
}

// Reads three words as an acceleration in g; far past any device's sensor is a typo, and squared it
// would overflow.
bool readAcceleration(const std::vector<std::string_view>& args, Command& command, std::string& error) {
    if (!readNumbers(args, 3, command, error)) return false;
    for (std::size_t i = 0; i < 3; ++i) {
        if (std::fabs(command.values[i]) > kMaxAcceleration) {
            error = "acceleration " + quotedExcerpt(args[i]) + " is beyond " +
                    std::to_string(static_cast<int>(kMaxAcceleration)) + " g";
            return false;
        }
    }
    return true;
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

std::string ScriptError::describe() const {
    return (line > 0 ? "script:" + std::to_string(line) + ": " : "script: ") + message;
}

// A nullopt with an empty error is a line to skip, and with a filled one a bad line. That is why
// error is cleared first: a message left from an earlier call would turn a blank line into a
// failure.
std::optional<Command> parseLine(std::string_view line, int number, std::string& error) {
    error.clear();
    line = trim(line);
    if (line.empty() || line.front() == '#') return std::nullopt;

    std::string_view rest;
    const std::string_view name = firstWord(line, rest);
    const CommandWord* word = nullptr;
    for (const CommandWord& candidate : kCommands)
        if (candidate.name == name) word = &candidate;
    if (!word) {
        error = "unknown command " + quotedExcerpt(name);
        return std::nullopt;
    }

    Command command;
    command.kind = word->kind;
    command.line = number;

    // Host JSON and typed text take the rest of the line as it is, '#' included (either may hold one).
    switch (word->kind) {
        case CommandKind::Host:
            if (rest.empty()) error = "expected host JSON";
            command.text = rest;
            return error.empty() ? std::optional(command) : std::nullopt;
        case CommandKind::Type: {
            std::string_view text;
            // The text may be empty: "type 5" gives tag 5 and no text, while "type 5 a # b" gives
            // tag 5 and "a # b".
            const std::string_view tag = firstWord(rest, text);
            if (rest.empty()) {
                error = "expected type TAG TEXT";
            } else if (!parseNumber(tag, command.tag)) {
                error = "bad tag " + quotedExcerpt(tag);
            }
            command.text = text;
            return error.empty() ? std::optional(command) : std::nullopt;
        }
        // "shot my view.png # end" leaves "my view.png". With no '#', find returns npos and substr
        // keeps the whole rest.
        case CommandKind::Dump:
        case CommandKind::Shot:
            // A file name may hold blanks; a '#' starts a comment as on any other line.
            rest = trim(rest.substr(0, rest.find('#')));
            if (rest.empty()) error = "expected " + std::string(name) + " FILE";
            command.text = rest;
            return error.empty() ? std::optional(command) : std::nullopt;
        default:
            break;
    }

    // The others are words and numbers, with an optional trailing comment.
    if (const std::size_t hash = rest.find('#'); hash != std::string_view::npos) rest = rest.substr(0, hash);
    const std::vector<std::string_view> args = words(rest);
    // Besides setting the error, the result guards what follows: with too few words, the && chains
    // below stop before they index args.
    auto expect = [&](std::size_t count, const std::string& usage) {
        if (args.size() != count) error = "expected " + usage;
        return args.size() == count;
    };
    switch (word->kind) {
        case CommandKind::Wait:
            if (expect(1, "wait S") && !toFrames(args[0], command.frames))
                error = "bad seconds " + quotedExcerpt(args[0]);
            break;
        case CommandKind::Down:
        case CommandKind::Move:
        case CommandKind::Up:
        case CommandKind::Tap:
            if (expect(2, std::string(name) + " X Y")) readPoints(args, 2, command, error);
            break;
        case CommandKind::Drag:
            // The order of the chain matters: when readPoints fails, it has set its own message,
            // and stopping there keeps "bad seconds" from replacing it. "drag 0 0 100 200 0.5"
            // gives the values 0, 0, 100, 200 and 30 frames.
            if (expect(5, "drag X1 Y1 X2 Y2 S") && readPoints(args, 4, command, error) &&
                !toFrames(args[4], command.frames))
                error = "bad seconds " + quotedExcerpt(args[4]);
            break;
        case CommandKind::Shake:
            // A bare shake means 3 g on each axis. The fourth slot is unused by a shake and stays
            // 0.
            if (args.empty())
                command.values = {3, 3, 3, 0};
            else if (expect(3, "shake or shake X Y Z"))
                readAcceleration(args, command, error);
            break;
        case CommandKind::Submit:
            if (expect(1, "submit TAG") && !parseNumber(args[0], command.tag))
                error = "bad tag " + quotedExcerpt(args[0]);
            break;
        case CommandKind::Monkey:
            // The number is parsed before its range is tested, as events holds nothing from the
            // script until then.
            if (expect(1, "monkey N") && (!parseNumber(args[0], command.events) || command.events < 0 ||
                                          command.events > kMaxMonkeyEvents))
                error = "bad event count " + quotedExcerpt(args[0]) + " (0 to " +
                        std::to_string(kMaxMonkeyEvents) + ")";
            break;
        default:  // back, background, foreground, surface
            if (!args.empty()) error = quotedExcerpt(name) + " takes no arguments";
            break;
    }
    if (!error.empty()) return std::nullopt;
    return command;
}

ParsedScript parseScript(std::string_view text) {
    ParsedScript parsed;
    if (text.size() > kMaxScriptBytes) {
        parsed.error = ScriptError{0, "larger than " + std::to_string(kMaxScriptBytes >> 20) + " MiB"};
        return parsed;
    }
    // Left in place, the mark would stick to the first word and make it an unknown command.
    std::size_t start = text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
    for (int number = 1;; ++number) {
        const std::size_t end = text.find('\n', start);
        // On a last line without '\n', end is npos and the count is huge, but substr stops at the
        // end of the text. After a final '\n', start equals the size, which substr allows, and the
        // empty line is skipped.
        const std::string_view line = text.substr(start, end - start);
        std::string error;
        // Tested before parsing, so an oversized line is never copied into a command. Commands
        // already read are dropped, as a script with an error must not run in part.
        if (line.size() > kMaxLineBytes) {
            parsed.commands.clear();
            parsed.error = ScriptError{number, "line longer than " + std::to_string(kMaxLineBytes >> 20) +
                                                   " MiB (" + std::to_string(line.size()) + " bytes)"};
            return parsed;
        }
        if (auto command = parseLine(line, number, error)) {
            parsed.commands.push_back(std::move(*command));
        } else if (!error.empty()) {
            parsed.commands.clear();
            parsed.error = ScriptError{number, error};
            return parsed;
        }
        // Leaves only after the last line was parsed, so a command without a newline behind it
        // still counts.
        if (end == std::string_view::npos) return parsed;
        start = end + 1;
    }
}

}  // namespace quillamore::runner
