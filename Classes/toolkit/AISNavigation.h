#pragma once
// Scene changes for the scenes, over the director's scene stack.

namespace engine {
class Scene;
}

struct AISNavigation {
    static constexpr int kLastTransition = 33;

    // Replaces the running scene at once (runs it when nothing runs yet): the old scene is torn
    // down before the new one's first frame.
    static void presentView(engine::Scene* scene);
    // Kinds 0..kLastTransition name a transition lasting duration seconds; any other kind does
    // nothing at all.
    static void presentView(engine::Scene* scene, int transition, float duration);

    static void pushView(engine::Scene* scene);
    static void popView();
    static void popToRootView();

    // Ends the scene loop.
    static void end();
    // Stops and restarts time (timers, actions); drawing goes on.
    static void pause();
    static void resume();
};
