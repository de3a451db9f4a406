#pragma once
// The main menu: the localised title, four idling animals, PLAY, SETTING with the sound button it
// tucks away, the language button, and one analytics hit each time it is built.

#include "screen/DesignSpace.h"
#include "toolkit/AISImage.h"

#include <engine/base/Geometry.h>
#include <engine/scene/Layer.h>
#include <engine/scene/Scene.h>

#include <array>
#include <vector>

namespace engine {
class HttpClient;
class HttpResponse;
class ParticleSystem;
class Sprite;
class Touch;
}  // namespace engine

namespace quillamore {

class HelloWorld : public engine::Layer {
public:
    // What touch begin chose; touch end performs it.
    enum PendingAction { kNone = 0, kSetting = 1, kSound = 2, kPlay = 5, kTitle = 6 };
    enum Animal { kCat, kDog, kCow, kHippo, kAnimalCount };

    static constexpr const char* kTitleVoice = "Quillamore.mp3";
    static constexpr const char* kButtonSound = "play button .mp3";
    static constexpr const char* kSoundOnImage = "main_SOUND-ON.png";
    static constexpr const char* kSoundOffImage = "main_SOUND-OFF.png";
    static constexpr const char* kDefaultTitleImage = "maintital_QUILLAMORE.png";

    // Design-space positions.
    static constexpr engine::Vec2 kTitleStart{1200, 780};
    static constexpr engine::Vec2 kTitleRest{384, 780};
    static constexpr engine::Vec2 kSoundShown{610, 390};
    static constexpr engine::Vec2 kSoundTucked{430, 390};
    static constexpr engine::Vec2 kLanguageButtonOffset{270, -300};

    static HelloWorld* create();
    // A scene holding a new HelloWorld alone; null when it cannot be built.
    static engine::Scene* scene();

    bool init() override;
    const char* typeName() const override { return "HelloWorld"; }

    void touchesBegan(const std::vector<engine::Touch*>& touches) override;
    void touchesMoved(const std::vector<engine::Touch*>& touches) override;
    void touchesEnded(const std::vector<engine::Touch*>& touches) override;
    void keyBackClicked() override;

    // Timed methods.
    void titaldelay(float dt);
    void titlename(float dt);
    void maintital(float dt);
    void playbutton(float dt);
    void anicat(float dt);
    void anidog(float dt);
    void anicow(float dt);
    void anihippo(float dt);

    void onmulticlick();
    void onHttpRequestCompleted(engine::HttpClient* client, engine::HttpResponse* response);

    // For tests and the dump.
    engine::Sprite* titleSprite() const { return title; }
    engine::Sprite* soundButton() const { return sound; }
    int pendingAction() const { return pendingaction; }
    int tuckedFlag() const { return tucked; }
    int titleVoiceFlag() const { return titlevoice; }

protected:
    HelloWorld() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    bool buildLayout();
    // A sprite (or a particle system) of the layout at a design-space position, added to the layer.
    engine::Node* addLayoutNode(const char* file, engine::Vec2 designPosition, bool particles, int z);
    // One step of an animal's idle cycle: picture 2, 3, 4, 2, ...
    void stepIdle(Animal animal);
    void performPending();
    void toggleSettingTuck();
    void toggleSound();
    void sendAnalyticsHit();

    DesignSpace space;
    AISImage* background = nullptr;
    AISImage* title = nullptr;
    AISImage* play = nullptr;
    AISImage* setting = nullptr;
    AISImage* sound = nullptr;
    engine::ParticleSystem* righttree = nullptr;
    engine::ParticleSystem* lefttree = nullptr;
    std::array<AISImage*, kAnimalCount> animals{};
    std::array<int, kAnimalCount> framestate{1, 1, 1, 1};

    engine::Vec2 touchpoint;
    int pendingaction = kNone;
    int tucked = 0;
    int titlevoice = 1;
};

}  // namespace quillamore
