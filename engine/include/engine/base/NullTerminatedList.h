#pragma once
// Argument lists of the form (a1, a2, ..., nullptr): the items up to the first null. Each argument is
// converted to Base* by the compiler, so a derived pointer reaches its base whatever the class layout
// (a C variadic list read back through va_arg would take its address as is), and anything else is a
// compile error.

#include <type_traits>
#include <vector>

namespace engine::detail {

template <class Base, class T>
Base* nullTerminatedItem(T item) {
    if constexpr (std::is_integral_v<T>) {
        // A literal 0 or NULL ends the list like nullptr.
        return nullptr;
    } else {
        static_assert(std::is_convertible_v<T, Base*>, "this list takes pointers of one kind only");
        return item;
    }
}

template <class Base, class... Rest>
std::vector<Base*> upToNull(Base* first, Rest... rest) {
    std::vector<Base*> list;
    bool ended = false;
    auto add = [&](Base* item) {
        if (!item) ended = true;
        if (!ended) list.push_back(item);
    };
    add(first);
    (add(nullTerminatedItem<Base>(rest)), ...);
    return list;
}

}  // namespace engine::detail
