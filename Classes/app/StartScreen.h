#pragma once
// A stand-in first screen until the main menu exists: the main-screen background, the back key to
// the host and the host's "ChangeLabelSelector" message, which rebuilds the first scene.

#include <engine/scene/Layer.h>
#include <engine/scene/Scene.h>

namespace quillamore {

class StartScreen : public engine::Layer {
public:
    static constexpr const char* kBackground = "mianscreenBG.png";

    static StartScreen* create();
    // A scene holding a new StartScreen alone; null when it cannot be built.
    static engine::Scene* scene();

    bool init() override;
    const char* typeName() const override { return "StartScreen"; }
    void keyBackClicked() override;

protected:
    StartScreen() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    void registerHostBackHook();
};

}  // namespace quillamore
