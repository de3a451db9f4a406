#pragma once
// Argument lists of the form (a1, a2, ..., nullptr) for Sequence and Spawn: the list ends at the
// first null. Checked at compile time, so any action pointer type may be passed.

#include <engine/actions/Action.h>

#include <cstdarg>
#include <type_traits>
#include <vector>

namespace engine::detail {

template <class T>
FiniteTimeAction* actionListItem(T item) {
    if constexpr (std::is_integral_v<T>) {
        // A literal 0 or NULL ends the list like nullptr.
        return nullptr;
    } else {
        static_assert(std::is_convertible_v<T, FiniteTimeAction*>, "only finite-time actions can be listed");
        return item;
    }
}

template <class... Rest>
std::vector<FiniteTimeAction*> actionsUpToNull(FiniteTimeAction* first, Rest... rest) {
    std::vector<FiniteTimeAction*> list;
    bool ended = false;
    auto add = [&](FiniteTimeAction* action) {
        if (!action) ended = true;
        if (!ended) list.push_back(action);
    };
    add(first);
    (add(actionListItem(rest)), ...);
    return list;
}

// The same for a C variadic list that a caller forwards.
std::vector<FiniteTimeAction*> actionsUpToNull(FiniteTimeAction* first, std::va_list rest);

}  // namespace engine::detail
