#pragma once
// The character selection: the four animals on a four-place carousel. A horizontal swipe that starts
// on an animal turns it one place; lifting the finger on the animal in front chooses it and opens the
// room selection. A back button returns to the main menu.

#include "menu/Carousel.h"
#include "screen/DesignSpace.h"
#include "screen/SceneChrome.h"
#include "toolkit/AISImage.h"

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

class CharSelectionScreen : public engine::Layer {
public:
    static constexpr const char* kBackgroundImage = "mianscreenBG.png";
    static constexpr const char* kBackButtonImage = "privios.png";
    static constexpr const char* kSelectionBurstFile = "partical_complete.plist";
    static constexpr const char* kClickSound = kButtonClickSound;
    static constexpr int kMovingLocked = 100;

    static engine::Scene* scene();
    static CharSelectionScreen* create();
    bool init() override;
    const char* typeName() const override { return "CharSelectionScreen"; }

    void touchesBegan(const std::vector<engine::Touch*>& touches) override;
    void touchesMoved(const std::vector<engine::Touch*>& touches) override;
    void touchesEnded(const std::vector<engine::Touch*>& touches) override;
    void keyBackClicked() override;

    // Timed steps.
    void functionchareffect(float dt);
    void functionenabeltouch(float dt);
    void animation(float dt);
    void stopMove();
    void functionchar1(float dt);
    void functionchar2(float dt);
    void functionchar3(float dt);
    void functionchar4(float dt);
    void onmulticlick();

    // The animal's sprite, wherever the carousel has put it.
    engine::Sprite* animalSprite(carousel::Animal animal) const { return animals[static_cast<int>(animal)]; }

protected:
    CharSelectionScreen() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    void buildLayout();
    void turn(carousel::Direction direction);
    void chooseAnimal(carousel::Animal animal);
    void finishChoice(int character);

    DesignSpace space;

    engine::Sprite* background = nullptr;
    engine::Sprite* backButton = nullptr;
    std::array<AISImage*, carousel::kAnimalCount> animals{};  // by carousel::Animal
    engine::ParticleSystem* selectionBurst = nullptr;

    engine::Vec2 touchLocation;
    float beginX = 0;
    int onAnimal = 0;
    int turned = 0;
    int movingLock = 0;
    int leftState = 1;
    int rightState = 1;
    int frameState = 1;
};

}  // namespace quillamore
