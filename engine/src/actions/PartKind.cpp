/*
 * Sorts an action by dynamic_cast into the kinds DirectCall.h relies on for its static_casts; null
 * gives Other.
 */
#include <engine/actions/PartKind.h>
#include <engine/actions/Sequence.h>
#include <engine/actions/TweenAction.h>

namespace engine {

PartKind partKindOf(const Action* action) {
    if (dynamic_cast<const TweenAction*>(action)) return PartKind::Tween;
    if (dynamic_cast<const Sequence*>(action)) return PartKind::Sequence;
    return PartKind::Other;
}

}  // namespace engine
