#pragma once
// Entry and exit effects for any node, started after a delay.

namespace engine {
class Action;
class Node;
}  // namespace engine

struct AISActionEffects {
    enum Effect {
        kSlideInFromAbove = 0,
        kSlideInFromBelow,
        kSlideInFromLeft,
        kSlideInFromRight,
        kSlideOutUp,
        kSlideOutDown,
        kSlideOutLeft,
        kSlideOutRight,
        kPulse,   // to 0.8 of the scale and back
        kShake,   // sixteen 0.03 s steps side to side, ending where it began
        kSquash,  // squeezed in x, then in y, then back
        kEffectCount
    };

    // Runs the effect on node after delay seconds and returns the running action. A slide moves by
    // one window width or height: slide-ins put the node off screen at once and bring it back to
    // where it is now; slide-outs end off screen. Null, with one log line, for an unknown effect.
    static engine::Action* AISEntryAction(engine::Node* node, float duration, float delay, int effect);
};
