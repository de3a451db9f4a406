#pragma once
// What a composite action found its part to be when it took it: tweens and sequences, the
// commonest parts, are then called directly rather than through a virtual call every frame.

#include <cstdint>

namespace engine {

class Action;

enum class PartKind : std::uint8_t { Tween, Sequence, Other };

PartKind partKindOf(const Action* action);

}  // namespace engine
