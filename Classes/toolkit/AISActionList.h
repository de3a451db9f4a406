#pragma once
// The finite-time actions held by an AISArray, in order (other objects are skipped).

#include <engine/actions/Action.h>

#include <vector>

class AISArray;

std::vector<engine::FiniteTimeAction*> finiteActionsOf(AISArray* array);
