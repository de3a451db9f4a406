#pragma once

#include <engine/actions/VisibilityActions.h>

struct AISHide {
    // An instant action that hides its node.
    static engine::Hide* create();
};
