/*
 * Forwards scheduling calls to the node after a null check. Calls that schedule a method need both
 * node and method, the others check the node alone, and a call that fails its check silently does
 * nothing.
 */
#include "toolkit/AISTimer.h"

#include <engine/scene/Node.h>

void AISTimer::AISScheduleOnce(engine::Node* node, engine::SEL_SCHEDULE method, float delay) {
    if (node && method) node->scheduleOnce(method, delay);
}

void AISTimer::AISSchedule(engine::Node* node, engine::SEL_SCHEDULE method) {
    if (node && method) node->schedule(method);
}

void AISTimer::AISSchedule(engine::Node* node, engine::SEL_SCHEDULE method, float interval) {
    if (node && method) node->schedule(method, interval);
}

void AISTimer::AISSchedule(engine::Node* node, engine::SEL_SCHEDULE method, float interval, unsigned repeat,
                           float delay) {
    // repeat counts the calls after the first, so a repeat of 2 gives three calls.
    if (node && method) node->schedule(method, interval, repeat, delay);
}

void AISTimer::AISUnschedule(engine::Node* node, engine::SEL_SCHEDULE method) {
    // Only the node is checked, and a null method is passed on.
    if (node) node->unschedule(method);
}

void AISTimer::AISUnscheduleAllSelectors(engine::Node* node) {
    if (node) node->unscheduleAllSelectors();
}

void AISTimer::AISPauseSchedulerAndActions(engine::Node* node) {
    if (node) node->pauseSchedulerAndActions();
}

void AISTimer::AISResumeSchedulerAndActions(engine::Node* node) {
    if (node) node->resumeSchedulerAndActions();
}

void AISTimer::AISScheduleUpdate(engine::Node* node) {
    if (node) node->scheduleUpdate();
}

void AISTimer::AISUnscheduleUpdate(engine::Node* node) {
    if (node) node->unscheduleUpdate();
}

void AISTimer::AISUpdate(engine::Node* node, float dt) {
    // A direct call that bypasses the scheduler, so pausing the node does not hold it back.
    if (node) node->update(dt);
}
