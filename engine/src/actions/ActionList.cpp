/*
 * Gathers variadic action pointers into a vector; the list must end in null, or va_arg reads past
 * the arguments.
 */
#include <engine/actions/ActionList.h>

namespace engine::detail {

std::vector<FiniteTimeAction*> actionsUpToNull(FiniteTimeAction* first, std::va_list rest) {
    std::vector<FiniteTimeAction*> list;
    for (FiniteTimeAction* action = first; action; action = va_arg(rest, FiniteTimeAction*))
        list.push_back(action);
    return list;
}

}  // namespace engine::detail
