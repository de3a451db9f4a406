#pragma once
// The room selection: the three care rooms slide in and pulse; touching one sparkles and, a second
// later, opens that room for the chosen animal. A rotating back button returns to the animals and
// starts the care afresh.

#include "screen/DesignSpace.h"
#include "screen/SceneChrome.h"

#include <engine/base/Geometry.h>
#include <engine/scene/Layer.h>
#include <engine/scene/Scene.h>

#include <array>
#include <vector>

namespace engine {
class ParticleSystem;
class Sprite;
class Touch;
}  // namespace engine

namespace quillamore {

class levelscreen : public engine::Layer {
public:
    static constexpr const char* kBackgroundImage = "mianscreenBG.png";
    static constexpr const char* kBackButtonImage = "privios.png";
    static constexpr const char* kSparkleFile = "CharSelect_Small_prtcl.plist";
    static constexpr const char* kClickSound = kButtonClickSound;
    static constexpr const char* kAdURLPrefix = "admob";

    // Pending choices; 1 to 3 are also the chosen room.
    static constexpr int kNoChoice = 0;
    static constexpr int kBathroom = 1;
    static constexpr int kBedroom = 2;
    static constexpr int kHospital = 3;
    static constexpr int kBack = 4;
    static constexpr int kRoomCount = 3;

    static engine::Scene* scene();
    static levelscreen* create();
    bool init() override;
    const char* typeName() const override { return "levelscreen"; }

    void touchesBegan(const std::vector<engine::Touch*>& touches) override;
    void touchesMoved(const std::vector<engine::Touch*>& touches) override;
    void touchesEnded(const std::vector<engine::Touch*>& touches) override;
    void keyBackClicked() override;

    // Timed steps.
    void animation(float dt);
    void soundstop(float dt);
    void loadview(float dt);
    void onmulticlick();

protected:
    levelscreen() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    void buildLayout();

    DesignSpace space;

    engine::Sprite* background = nullptr;
    engine::Sprite* backButton = nullptr;
    std::array<engine::Sprite*, kRoomCount> roomPictures{};  // by room number - 1
    engine::ParticleSystem* sparkle = nullptr;               // the last one made

    engine::Vec2 touchLocation;
    int pendingChoice = kNoChoice;
    int chosenRoom = 0;
};

}  // namespace quillamore
