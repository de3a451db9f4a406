#pragma once

#include <engine/actions/VisibilityActions.h>

struct AISShow {
    // An instant action that shows its node.
    static engine::Show* create();
};
