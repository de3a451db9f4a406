#pragma once
// Scheduled call-backs for the scenes, over the node's own scheduling (time the node is paused or
// outside the running scene does not count).

#include <engine/base/Ref.h>

namespace engine {
class Node;
}

struct AISTimer {
    // The scheduler calls (node->*method)(dt) once, delay seconds from now.
    static void AISScheduleOnce(engine::Node* node, engine::SEL_SCHEDULE method, float delay);

    // Every frame; every interval seconds; or repeat + 1 times every interval after a first delay.
    // A null method schedules nothing (it would be called through null).
    // Scheduling a method again changes its timing.
    static void AISSchedule(engine::Node* node, engine::SEL_SCHEDULE method);
    static void AISSchedule(engine::Node* node, engine::SEL_SCHEDULE method, float interval);
    static void AISSchedule(engine::Node* node, engine::SEL_SCHEDULE method, float interval, unsigned repeat,
                            float delay);
    static void AISUnschedule(engine::Node* node, engine::SEL_SCHEDULE method);
    static void AISUnscheduleAllSelectors(engine::Node* node);

    static void AISPauseSchedulerAndActions(engine::Node* node);
    static void AISResumeSchedulerAndActions(engine::Node* node);

    // node->update(dt) every frame.
    static void AISScheduleUpdate(engine::Node* node);
    static void AISUnscheduleUpdate(engine::Node* node);
    // One call of node->update(dt), now.
    static void AISUpdate(engine::Node* node, float dt);
};
