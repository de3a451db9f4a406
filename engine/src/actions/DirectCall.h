#pragma once
// Calls on a composite's part through the final overrides of what it was found to be.

#include <engine/actions/PartKind.h>
#include <engine/actions/Sequence.h>
#include <engine/actions/TweenAction.h>

namespace engine::detail {

// f(part) with part as a TweenAction&, a Sequence& or, for anything else, the base it was given as.
template <class Base, class F>
decltype(auto) asKind(Base& part, PartKind kind, F&& f) {
    switch (kind) {
        case PartKind::Tween:
            return f(static_cast<TweenAction&>(part));
        case PartKind::Sequence:
            return f(static_cast<Sequence&>(part));
        case PartKind::Other:
            break;
    }
    return f(part);
}

inline void startPart(FiniteTimeAction& part, PartKind kind, Node* target) {
    asKind(part, kind, [target](auto& p) { p.startWithTarget(target); });
}
inline void updatePart(FiniteTimeAction& part, PartKind kind, float t) {
    asKind(part, kind, [t](auto& p) { p.update(t); });
}
inline void stopPart(FiniteTimeAction& part, PartKind kind) {
    asKind(part, kind, [](auto& p) { p.stop(); });
}

}  // namespace engine::detail
