/*
 * Filters an array's objects by dynamic_cast into a vector of plain pointers, which keep no
 * references; a null array gives an empty vector.
 */
#include "toolkit/AISActionList.h"

#include "toolkit/AISArray.h"

std::vector<engine::FiniteTimeAction*> finiteActionsOf(AISArray* array) {
    std::vector<engine::FiniteTimeAction*> actions;
    if (!array) return actions;
    for (std::size_t i = 0; i < array->fetchObjectCount(); ++i)
        if (auto* action = dynamic_cast<engine::FiniteTimeAction*>(array->fetchObject(i)))
            actions.push_back(action);
    return actions;
}
