#pragma once
// What the monkey says to the game besides touches: host messages (the real one, its variants, and
// text that is no message at all) and text typed into edit boxes.

#include "MonkeyDice.h"

#include <string>

namespace quillamore::runner {

std::string randomHostMessage(MonkeyDice& dice);
std::string randomTypedText(MonkeyDice& dice);

}  // namespace quillamore::runner
