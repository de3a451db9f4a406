#pragma once
// The shake detector: a layer that watches the accelerometer and, on a hard enough shake, captures
// the scene it belongs to and opens the feedback screen over it. At most one screen opens at a time
// (Check_Open), and only while shaking is allowed at all (isBugOpen).

#include <engine/input/Acceleration.h>
#include <engine/scene/Layer.h>

namespace quillamore {

class FeedBackForm : public engine::Layer {
public:
    static FeedBackForm* create();
    bool init() override;
    const char* typeName() const override { return "FeedBackForm"; }

    void didAccelerate(const engine::Acceleration& acceleration) override;
    // Captures the parent scene into "FeddBackImage.png" and pushes the feedback scene.
    void Detect_Long_Press();

protected:
    FeedBackForm() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};

}  // namespace quillamore
