/*
 * Makes up the texts fed to the game's message bridge and its edit boxes. Each of the two public
 * functions rolls once for a kind of text, then draws the details from the same dice, so the
 * result depends on nothing but the state of the dice passed in. Fixed tables supply the known
 * edge cases, and the helpers build random bytes or characters.
 */
#include "MonkeyInputs.h"

#include "GameSession.h"

#include <engine/base/Utf8.h>

#include <array>
#include <string_view>
#include <utility>

namespace quillamore::runner {
namespace {

// Shapes a host might send by mistake, each a known edge of the message bridge.
constexpr std::array<std::string_view, 16> kOddMessages = {
    "",
    "{}",
    "[]",
    "null",
    "42",
    R"("ChangeLabelSelector")",
    R"({"calling_method_name":5})",
    R"({"calling_method_name":null})",
    R"({"calling_method_name":["ChangeLabelSelector"]})",
    R"({"calling_method_name":""})",
    R"({"calling_method_name":"NoSuchSelector"})",
    R"({"calling_method_name":"ChangeLabelSelector"}})",
    R"({'calling_method_name':'ChangeLabelSelector'})",
    R"({"calling_method_name":"Change\u0000LabelSelector"})",
    R"({"calling_method_name":"ChangeLabelSelector","calling_method_name":"NoSuchSelector"})",
    R"({"calling_method_name":"ChangeLabelSelector","calling_method_params":{"a":[1,2,{"b":null}]}})",
};

// Each entry is a complete JSON value, quotes included, since it is pasted into the message as it
// stands.
constexpr std::array<std::string_view, 5> kParams = {R"("")", R"("text # with a hash")", R"(7)",
                                                     R"([1,"two",null])", R"({"nested":{"deep":true}})"};

constexpr std::array<std::string_view, 12> kTypedTexts = {
    "child@example.org",
    "a@b.co",
    "not an address",
    "@",
    "",
    " ",
    "Grüße aus Köln",
    "猫と犬 🐮🐷",
    R"(<b>&amp;</b> ]]> "quoted")",
    "line\nbreak\ttab",
    "x@y.z ",
    "name@example.org\r\n",
};

// Both bounds are included, and the bytes need not form valid UTF-8 once highest passes 127.
std::string randomBytes(MonkeyDice& dice, int length, int lowest, int highest) {
    std::string text;
    for (int i = 0; i < length; ++i) text += static_cast<char>(dice.between(lowest, highest));
    return text;
}

// Well-formed UTF-8: code points of one to four bytes, no surrogates.
std::string randomCharacters(MonkeyDice& dice, int count) {
    // The range is picked first and the code point second, so each encoded length is equally
    // likely. One draw over all the code points here would give a four-byte character about 95
    // times in 100. The gap after 0xd7ff keeps the surrogates out.
    constexpr std::array<std::pair<int, int>, 4> kRanges = {
        std::pair{0x20, 0x7e}, {0xa0, 0x7ff}, {0x800, 0xd7ff}, {0x10000, 0x10ffff}};
    std::string text;
    for (int i = 0; i < count; ++i) {
        const auto [low, high] = dice.pick(kRanges);
        engine::appendUtf8(text, static_cast<char32_t>(dice.between(low, high)));
    }
    return text;
}

}  // namespace

std::string randomHostMessage(MonkeyDice& dice) {
    const std::string_view real = kLabelSelectorMessage;
    switch (dice.below(10)) {
        case 0:
        case 1:
        case 2:
        case 3:
            return std::string(real);
        case 4: {
            // The closing brace comes off so that a second member fits in; with the value 7 the
            // message ends in ,"calling_method_params":7}.
            std::string message(real.substr(0, real.size() - 1));
            return message + R"(,"calling_method_params":)" + std::string(dice.pick(kParams)) + "}";
        }
        case 5:
        case 6:
            return std::string(dice.pick(kOddMessages));
        case 7:  // cut short anywhere
            // The length stays below the full size, so at least the closing brace is missing; zero
            // gives an empty message.
            return std::string(real.substr(0, dice.below(static_cast<std::uint32_t>(real.size()))));
        case 8:  // bytes of every kind but the terminating zero
            return randomBytes(dice, dice.between(0, 120), 1, 255);
        default:
            // Deep nesting, or longer than any message: both must be refused without harm.
            return dice.chance(0.5f)
                       ? std::string(static_cast<std::size_t>(dice.between(1, 20000)), '[')
                       : std::string(real.substr(0, real.size() - 1)) + R"(,"calling_method_params":")" +
                             std::string(static_cast<std::size_t>(dice.between(1, 80000)), 'x') + "\"}";
    }
}

std::string randomTypedText(MonkeyDice& dice) {
    switch (dice.below(8)) {
        case 0:
        case 1:  // printable ASCII
            return randomBytes(dice, dice.between(0, 40), ' ', '~');
        case 2:  // characters from every UTF-8 length
            return randomCharacters(dice, dice.between(1, 20));
        case 3:  // longer than any field shows
            return std::string(static_cast<std::size_t>(dice.between(200, 3000)), 'w');
        default:
            // Four rolls of the eight end here, so half of all typed texts come from the table.
            return std::string(dice.pick(kTypedTexts));
    }
}

}  // namespace quillamore::runner
