/*
 * Shows three rooms that slide in, pulse and can be picked, plus a back button. The rooms come
 * from kRooms: buildLayout, animation, the hit test and loadview share one index, the room number
 * minus 1. A touch sets pendingChoice when it begins and takes effect when it ends. Back leaves at
 * once, while a room number is copied to chosenRoom and opened by a timer a second later.
 */
#include "menu/levelscreen.h"

#include "app/GameState.h"
#include "app/HostBridge.h"
#include "app/ScreenTable.h"
#include "app/Settings.h"
#include "screen/SceneChrome.h"
#include "screen/Screen.h"
#include "toolkit/AISActionInterval.h"
#include "toolkit/AISImage.h"
#include "toolkit/AISMoveTo.h"
#include "toolkit/AISNavigation.h"
#include "toolkit/AISRotateTo.h"
#include "toolkit/AISScaleTo.h"
#include "toolkit/AISSequence.h"
#include "toolkit/AISSound.h"
#include "toolkit/AISTimer.h"

#include <engine/actions/Actions.h>
#include <engine/input/Touch.h>
#include <engine/scene/ParticleSystem.h>
#include <engine/scene/Sprite.h>
#include <engine/services/Log.h>
#include <engine/services/Services.h>

#include <string>

namespace quillamore {
namespace {

constexpr float kBackButtonX = 600, kBackButtonY = 900;
constexpr float kLanguageOffsetX = 100, kLanguageOffsetY = 400;
constexpr int kSparkleZ = 14;

constexpr float kSoundStopDelay = 0.4f;
constexpr float kSlideSeconds = 0.5f;
// The pulse starts after 1 second, when the 0.5 second slide is over, and its two halves of 1
// second fill the 2 second interval exactly.
constexpr float kAnimationInterval = 2.0f, kAnimationDelay = 1.0f;
constexpr float kPulseHalfSeconds = 1.0f;
constexpr float kPulseFactor = 0.8f;
constexpr float kOpenRoomDelay = 1.0f;

// One room, indexed by room number - 1 (also the build and hit-test order).
struct RoomRow {
    const char* picture;
    float startX, startY;
    float x, y;
    bool pulsesByXScale;  // the hospital's pulse shrinks by the x scale instead of the mean scale
    ScreenId screen;
};

// Row order must follow kBathroom, kBedroom and kHospital, since a touched row i becomes choice i
// + 1. The bathroom picture, for example, slides from design x -200 to 180.
const RoomRow kRooms[levelscreen::kRoomCount] = {
    {"bath-view.png", -200, 600, 180, 600, false, ScreenId::Bathroom},
    {"room-view.png", 364, -200, 364, 300, false, ScreenId::Bedroom},
    {"hospital-view.png", 1050, 600, 580, 600, true, ScreenId::Hospital},
};

}  // namespace

engine::Scene* levelscreen::scene() {
    return sceneWith<levelscreen>();
}

levelscreen* levelscreen::create() {
    return engine::createAutoreleased<levelscreen>();
}

bool levelscreen::init() {
    if (!Layer::init()) return false;
    space = DesignSpace::current();

    engine::services().platform().openURL(std::string(kAdURLPrefix) + setting(Setting::AdUnitId));

    var_chk_screen = 1;
    HostBridge::showMore();
    HostBridge::mainScreenFalse();
    registerHostBackHook(this, ScreenId::CharacterSelection);
    setKeypadEnabled(true);

    // Effects still playing 0.4 seconds in are cut off, including a click made on this screen
    // before then.
    AISTimer::AISScheduleOnce(this, schedule_selector(levelscreen::soundstop), kSoundStopDelay);
    setTouchEnabled(true);
    pendingChoice = kNoChoice;

    // animation uses the room pictures unchecked, so they have to exist before it is scheduled.
    buildLayout();
    schedule(schedule_selector(levelscreen::animation), kAnimationInterval, kRepeatForever, kAnimationDelay);
    return true;
}

void levelscreen::buildLayout() {
    background = addFullScaleBackground(this, kBackgroundImage, space);

    const engine::Vec2 back = space.point(kBackButtonX, kBackButtonY);
    backButton = AISImage::imageAdd(this, kBackButtonImage, back.x, back.y);
    backButton->setScale(space.meanScale);
    // One round lasts 3 seconds: 1 of a bare interval, 1 turning, 0.5 shrinking and 0.5 growing
    // back.
    backButton->runAction(engine::RepeatForever::create(AISSequence::applySequence(
        AISActionInterval::applyActionInterval(1.0f), AISRotateTo::applyRotate(1.0f, -360),
        AISScaleTo::applyScale(0.5f, space.meanScale * kPulseFactor),
        AISScaleTo::applyScale(0.5f, space.meanScale), nullptr)));

    for (int i = 0; i < kRoomCount; ++i) {
        const RoomRow& row = kRooms[i];
        const engine::Vec2 start = space.point(row.startX, row.startY);
        const engine::Vec2 end = space.point(row.x, row.y);
        AISImage* picture = AISImage::imageAdd(this, row.picture, start.x, start.y);
        picture->setScale(space.meanScale);
        picture->runAction(engine::EaseBackInOut::create(AISMoveTo::applyMove(kSlideSeconds, end.x, end.y)));
        roomPictures[i] = picture;
    }

    addLanguageButton(this, kLanguageOffsetX, kLanguageOffsetY, [this] { onmulticlick(); });
}

void levelscreen::animation(float) {
    for (int i = 0; i < kRoomCount; ++i) {
        // With an x scale of 1.0 and a mean scale of 1.25, the hospital shrinks to 0.8 and the
        // others to 1.0; all three return to 1.25.
        const float low = (kRooms[i].pulsesByXScale ? space.scaleX : space.meanScale) * kPulseFactor;
        roomPictures[i]->runAction(
            AISSequence::applySequence(AISScaleTo::applyScale(kPulseHalfSeconds, low),
                                       AISScaleTo::applyScale(kPulseHalfSeconds, space.meanScale), nullptr));
    }
}

void levelscreen::soundstop(float) {
    AISSound::stopAllEffects();
}

// The first room under the finger wins, and the back button is tried only when no room was hit.
void levelscreen::touchesBegan(const std::vector<engine::Touch*>& touches) {
    if (!firstTouchLocation(touches, touchLocation)) return;
    logTouchLocation(touchLocation);
    for (int i = 0; i < kRoomCount; ++i) {
        if (!roomPictures[i]->boundingBox().containsPoint(touchLocation)) continue;
        AISSound::playEffect(kClickSound);
        sparkle = engine::ParticleSystem::create(kSparkleFile);
        sparkle->setPosition(touchLocation);
        sparkle->setScale(space.scaleX, space.scaleY);
        addChild(sparkle, kSparkleZ);
        pendingChoice = i + 1;
        return;
    }
    if (backButton->boundingBox().containsPoint(touchLocation)) {
        AISSound::playEffect(kClickSound);
        pendingChoice = kBack;
    }
}

void levelscreen::touchesMoved(const std::vector<engine::Touch*>& touches) {
    if (firstTouchLocation(touches, touchLocation)) logTouchLocation(touchLocation);
}

// Acts on the choice made at touch begin, wherever the finger is lifted.
void levelscreen::touchesEnded(const std::vector<engine::Touch*>& touches) {
    (void)touches;
    if (pendingChoice >= kBathroom && pendingChoice <= kHospital) {
        AISTimer::AISScheduleOnce(this, schedule_selector(levelscreen::loadview), kOpenRoomDelay);
        // Without this a second room could be chosen while loadview is waiting. chosenRoom keeps
        // the number for the timer, because pendingChoice is cleared so that another end event
        // does not schedule again.
        setTouchEnabled(false);
        chosenRoom = pendingChoice;
        pendingChoice = kNoChoice;
    } else if (pendingChoice == kBack) {
        AISNavigation::presentView(makeScreen(ScreenId::CharacterSelection));
        resetRoomStates();
        pendingChoice = kNoChoice;
    }
}

void levelscreen::loadview(float) {
    HostBridge::hideMore();
    // chosenRoom is 0 until a room is picked and would index row -1. A choice of 3 opens row 2,
    // the hospital.
    if (chosenRoom < kBathroom || chosenRoom > kHospital) return;
    AISNavigation::presentView(makeScreen(kRooms[chosenRoom - 1].screen));
}

void levelscreen::onmulticlick() {
    openLanguageSelection(this);
}

void levelscreen::keyBackClicked() {
    forwardBackKeyToHost();
}

}  // namespace quillamore
