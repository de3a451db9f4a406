#pragma once

#include <engine/base/Ref.h>

namespace engine {
class Node;
}

struct AISTimer {
    // The scheduler calls (node->*method)(dt) once, delay seconds from now (time the node is paused
    // or outside the running scene does not count).
    static void AISScheduleOnce(engine::Node* node, engine::SEL_SCHEDULE method, float delay);
};
