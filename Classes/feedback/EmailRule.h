#pragma once
// The loose address check the feedback screen applies while typing and before sending: a leading
// letter, and a dot after the last at sign that is not the final character. Nothing else is judged.

#include <string_view>

namespace quillamore {

// An ASCII letter, A to Z or a to z.
bool isCharacter(char c);
bool isValidEmailAddress(std::string_view text);

}  // namespace quillamore
