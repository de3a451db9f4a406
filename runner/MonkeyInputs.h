#pragma once
// What the monkey says to the game besides touches: host messages (the real one, its variants, and
// text that is no message at all) and text typed into edit boxes.

#include "MonkeyDice.h"

#include <string>

namespace quillamore::runner {

// The host message the game answers.
inline constexpr const char* kRealHostMessage = R"({"calling_method_name":"ChangeLabelSelector"})";

std::string randomHostMessage(MonkeyDice& dice);
std::string randomTypedText(MonkeyDice& dice);

}  // namespace quillamore::runner
