#include "toolkit/AISTimer.h"

#include <engine/scene/Node.h>

void AISTimer::AISScheduleOnce(engine::Node* node, engine::SEL_SCHEDULE method, float delay) {
    if (node) node->scheduleOnce(method, delay);
}
