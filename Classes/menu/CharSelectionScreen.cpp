/*
 * Runs a screen on which four animals circle through four places and one is picked. Building
 * resets the carousel states, lays the animals out flat and starts timers that grow them, switch
 * touches on and cycle their idle pictures. Touches then drive the rest: the first move of a touch
 * that began on an animal can start a turn, which takes its plan from the carousel functions and
 * holds a lock until its moves end. Lifting the finger on the front animal switches touches off,
 * fires a burst and, after a delay, stores the character number and opens the room selection.
 */
#include "menu/CharSelectionScreen.h"

#include "app/GameState.h"
#include "app/HostBridge.h"
#include "app/ScreenTable.h"
#include "screen/SceneChrome.h"
#include "screen/Screen.h"
#include "toolkit/AISActionInterval.h"
#include "toolkit/AISImage.h"
#include "toolkit/AISMoveTo.h"
#include "toolkit/AISNavigation.h"
#include "toolkit/AISScaleTo.h"
#include "toolkit/AISSequence.h"
#include "toolkit/AISSound.h"
#include "toolkit/AISTimer.h"

#include <engine/actions/Actions.h>
#include <engine/base/Director.h>
#include <engine/input/Touch.h>
#include <engine/resources/TextureCache.h>
#include <engine/scene/MenuItem.h>
#include <engine/scene/ParticleSystem.h>
#include <engine/scene/Sprite.h>

namespace quillamore {
namespace {

using carousel::Animal;
using carousel::Direction;

constexpr float kBackButtonStartX = 1500, kBackButtonStartY = 800;
constexpr float kBackButtonX = 600, kBackButtonY = 900;
constexpr int kBackButtonZ = 3;
constexpr float kLanguageStartOffsetX = 500, kLanguageStartOffsetY = 400;
constexpr float kLanguageOffsetX = 100, kLanguageOffsetY = 400;
constexpr float kChromeMoveSeconds = 2.0f;
constexpr float kBurstX = 384, kBurstY = 500;
constexpr int kBurstZ = 14;

// Both delays count from init, while the grow delays in the rows count from the start of the
// grow-in. The dog, with the longest one, starts about 0.5 + 0.8 = 1.3 s after init and reaches
// full size at about 1.6 s.
constexpr float kGrowInDelay = 0.5f;
constexpr float kTouchesOnDelay = 1.5f;
constexpr float kAnimationInterval = 1.0f, kAnimationDelay = 1.0f;
constexpr float kGrowSeconds = 0.3f;
constexpr float kTurnMoveSeconds = 0.6f;
constexpr float kTurnScaleSeconds = 0.3f;
constexpr float kChoiceDelay = 1.0f;
constexpr int kIdleFrames = 3;

// One animal's part of the screen, indexed by carousel::Animal. The animals start with a y scale of
// 0; the grow-in scales them up one after another.
struct AnimalRow {
    const char* picture;
    // Need not equal growFactor: the cat starts at 1.0 and narrows to 0.7 as it rises, the hippo
    // starts at 0.7 and widens to 1.0.
    float startScaleXFactor;  // times the full x scale
    int z;
    float growDelay;  // after the grow-in starts
    // Has to match the scaleFactor of the animal's place at left state 1 (hippo in front 1.0, dog
    // at the back 0.5, cat and cow at the sides 0.7), or the first turn would start from a wrong
    // size.
    float growFactor;
    const char* idlePictures[kIdleFrames];
    // A selector of its own for each animal, because the timer callback receives only the elapsed
    // time and could not tell which animal was chosen.
    engine::SEL_SCHEDULE choice;
    int character;  // char_selected once chosen
};

// clang-format off
const AnimalRow kAnimalRows[carousel::kAnimalCount] = {
    // picture, start x scale factor, z, grow delay, grow factor, idle pictures; choice, char_selected
    {"levelcat11.png", 1.0f, carousel::kZSidesAtStart, 0.0f, 0.7f, {"levelcat2.png", "levelcat3.png", "levelcat4.png"},
     schedule_selector(CharSelectionScreen::functionchar4), 1},
    {"levelcat12.png", 0.7f, carousel::kZSidesAtStart, 0.4f, 0.7f, {"levelcow2.png", "levelcow3.png", "levelcow4.png"},
     schedule_selector(CharSelectionScreen::functionchar2), 2},
    {"levelcat13.png", 0.5f, carousel::kZSidesAtStart, 0.8f, 0.5f, {"leveldog2.png", "leveldog3.png", "leveldog4.png"},
     schedule_selector(CharSelectionScreen::functionchar3), 3},
    {"levelcat14.png", 0.7f, carousel::kZFrontAtStart, 0.6f, 1.0f,
     {"levelhippo2.png", "levelhippo3.png", "levelhippo4.png"},
     schedule_selector(CharSelectionScreen::functionchar1), 4},
};
// clang-format on

const AnimalRow& rowFor(Animal animal) {
    // The rows are found by enum value, so they must stay in the order Cat, Cow, Dog, Hippo, which
    // is not the order of the ring.
    return kAnimalRows[static_cast<int>(animal)];
}

// A move that overshoots, settles, and slows down towards its end.
engine::ActionInterval* chromeMove(engine::Vec2 to) {
    return engine::EaseExponentialOut::create(
        engine::EaseBackOut::create(AISMoveTo::applyMove(kChromeMoveSeconds, to.x, to.y)));
}

}  // namespace

engine::Scene* CharSelectionScreen::scene() {
    return sceneWith<CharSelectionScreen>();
}

CharSelectionScreen* CharSelectionScreen::create() {
    return engine::createAutoreleased<CharSelectionScreen>();
}

bool CharSelectionScreen::init() {
    if (!Layer::init()) return false;
    space = DesignSpace::current();

    engine::Director::getInstance()->purgeCachedData();
    var_chk_screen = 1;
    resetRoomStates();

    HostBridge::showMore();
    setKeypadEnabled(true);
    HostBridge::mainScreenFalse();
    registerHostBackHook(this, ScreenId::MainMenu);

    // The states must be set before buildLayout, which places the animals by leftState. Left 1 and
    // right 1 are complements and describe the same arrangement, with the hippo in front.
    onAnimal = 0;
    turned = 0;
    movingLock = 0;
    leftState = 1;
    rightState = 1;
    frameState = 1;

    buildLayout();
    AISTimer::AISScheduleOnce(this, schedule_selector(CharSelectionScreen::functionchareffect), kGrowInDelay);
    AISTimer::AISScheduleOnce(this, schedule_selector(CharSelectionScreen::functionenabeltouch),
                              kTouchesOnDelay);
    schedule(schedule_selector(CharSelectionScreen::animation), kAnimationInterval, kRepeatForever,
             kAnimationDelay);
    return true;
}

void CharSelectionScreen::buildLayout() {
    background = addFullScaleBackground(this, kBackgroundImage, space);

    const engine::Vec2 backStart = space.point(kBackButtonStartX, kBackButtonStartY);
    backButton = AISImage::imageAdd(nullptr, kBackButtonImage, backStart.x, backStart.y);
    backButton->setScale(space.meanScale);
    addChild(backButton, kBackButtonZ);
    backButton->runAction(chromeMove(space.point(kBackButtonX, kBackButtonY)));

    for (int i = 0; i < carousel::kAnimalCount; ++i) {
        const auto animal = static_cast<Animal>(i);
        const AnimalRow& row = rowFor(animal);
        const carousel::PlaceInfo& place = carousel::placeInfo(carousel::placeOf(animal, leftState));
        const engine::Vec2 at = space.point(place.x, place.y);
        AISImage* sprite = AISImage::imageAdd(nullptr, row.picture, at.x, at.y);
        // A y scale of 0 keeps the animal invisible until functionchareffect scales it up.
        sprite->setScale(space.scaleX * row.startScaleXFactor, 0);
        addChild(sprite, row.z);
        animals[i] = sprite;
    }

    selectionBurst = engine::ParticleSystem::create(kSelectionBurstFile);
    selectionBurst->setPosition(space.point(kBurstX, kBurstY));
    selectionBurst->setScale(space.scaleX, space.scaleY);
    // Stopped at once so that nothing is emitted until chooseAnimal moves the burst to the finger
    // and restarts it.
    selectionBurst->stopSystem();
    addChild(selectionBurst, kBurstZ);

    // The move is run only if a button was returned.
    if (engine::MenuItemImage* language =
            addLanguageButton(this, kLanguageStartOffsetX, kLanguageStartOffsetY, [this] { onmulticlick(); }))
        language->runAction(chromeMove(space.point(kLanguageOffsetX, kLanguageOffsetY)));
}

void CharSelectionScreen::functionchareffect(float) {
    for (int i = 0; i < carousel::kAnimalCount; ++i) {
        const AnimalRow& row = kAnimalRows[i];
        engine::FiniteTimeAction* grow = AISScaleTo::applyScale(kGrowSeconds, space.scaleX * row.growFactor,
                                                                space.scaleY * row.growFactor);
        if (row.growDelay > 0)
            grow = AISSequence::applySequence(AISActionInterval::applyActionInterval(row.growDelay), grow,
                                              nullptr);
        animals[i]->runAction(grow);
    }
}

void CharSelectionScreen::functionenabeltouch(float) {
    setTouchEnabled(true);
}

// frameState runs 1, 2, 3 and back to 1 (3 % 3 + 1), and all animals change picture together. The
// pictures they were built with do not come back once this has run.
void CharSelectionScreen::animation(float) {
    const int frame = frameState - 1;  // pictures 2, 3, 4 for states 1, 2, 3
    for (int i = 0; i < carousel::kAnimalCount; ++i)
        animals[i]->imageChange(kAnimalRows[i].idlePictures[frame]);
    frameState = frameState % kIdleFrames + 1;
}

void CharSelectionScreen::touchesBegan(const std::vector<engine::Touch*>& touches) {
    if (!firstTouchLocation(touches, touchLocation)) return;
    if (backButton->boundingBox().containsPoint(touchLocation)) {
        AISSound::playEffect(kClickSound);
        AISNavigation::presentView(makeScreen(ScreenId::MainMenu));
    }
    // Kept as the reference for touchesMoved, which compares the finger's x with it to find the
    // direction.
    beginX = touchLocation.x;
    for (engine::Sprite* animal : animals) {
        // Which animal was hit doesn't matter, since a turn moves all four; the first hit is
        // enough.
        if (animal->boundingBox().containsPoint(touchLocation)) {
            onAnimal = 1;
            break;
        }
    }
}

void CharSelectionScreen::touchesMoved(const std::vector<engine::Touch*>& touches) {
    if (!firstTouchLocation(touches, touchLocation)) return;
    if (onAnimal != 1 || turned != 0) return;
    // Whatever happens next, this touch has had its one chance to turn.
    turned = 1;
    // A first move that is exactly vertical has no direction, and it still uses up the touch's
    // chance.
    if (touchLocation.x == beginX) return;
    // A swipe made during a running turn is dropped, not queued.
    if (movingLock != 0) return;
    turn(touchLocation.x < beginX ? Direction::Left : Direction::Right);
}

// Expects the lock to be free: stopAllActions would also remove the hippo's pending stopMove, and
// the positions read below are places only while the animals stand still.
void CharSelectionScreen::turn(Direction direction) {
    for (engine::Sprite* animal : animals) animal->stopAllActions();
    movingLock = kMovingLocked;

    const carousel::CarouselStates states{leftState, rightState};
    const auto steps = carousel::planTurn(direction, states);
    // A right turn on a fresh screen uses scaleX; the next one uses meanScale, since the right
    // state is then 2.
    const float scale = carousel::turnUsesXScale(direction, states) ? space.scaleX : space.meanScale;

    // Every destination is read before anything moves.
    std::array<engine::Vec2, carousel::kAnimalCount> positions{};
    for (int i = 0; i < carousel::kAnimalCount; ++i) positions[i] = animals[i]->getPosition();

    for (int i = 0; i < carousel::kAnimalCount; ++i) {
        const carousel::TurnStep& step = steps[i];
        // For a left turn from states 1 and 1, the cat takes the dog's position at the back (z 8),
        // the dog the cow's on the right (z 7), the cow the hippo's in front (z 10) and the hippo
        // the cat's on the left (z 9).
        const engine::Vec2 to = positions[static_cast<int>(step.neighbour)];
        engine::FiniteTimeAction* move = AISMoveTo::applyMove(kTurnMoveSeconds, to.x, to.y);
        // The hippo's move ends every turn, so it is the one that releases the lock.
        if (static_cast<Animal>(i) == Animal::Hippo)
            move = AISSequence::applySequence(
                move, engine::CallFunc::create(this, callfunc_selector(CharSelectionScreen::stopMove)),
                nullptr);
        animals[i]->runAction(move);
        // Runs alongside the move and ends halfway through it, 0.3 s against 0.6 s.
        animals[i]->runAction(AISScaleTo::applyScale(
            kTurnScaleSeconds, scale * carousel::placeInfo(step.destination).scaleFactor));
        reorderChild(animals[i], step.zOrder);
    }

    // The states advance as the moves start, not when they end; a left turn from 1 and 1 gives
    // left 2 and right 4. The lock keeps another turn from starting in between.
    const carousel::CarouselStates after = carousel::statesAfterTurn(direction, states);
    leftState = after.left;
    rightState = after.right;
}

void CharSelectionScreen::stopMove() {
    movingLock = 0;
}

void CharSelectionScreen::touchesEnded(const std::vector<engine::Touch*>& touches) {
    if (!firstTouchLocation(touches, touchLocation)) return;
    onAnimal = 0;
    turned = 0;
    for (int i = 0; i < carousel::kAnimalCount; ++i) {
        engine::Sprite* animal = animals[i];
        // The test is strict: the front animal has z 11 at the start or 10 after a turn and
        // passes, while the side animals at the start and the one that just left the front have 9
        // and fail.
        if (animal->boundingBox().containsPoint(touchLocation) &&
            animal->getZOrder() > carousel::kZChoosableAbove) {
            chooseAnimal(static_cast<Animal>(i));
            return;
        }
    }
}

void CharSelectionScreen::chooseAnimal(Animal animal) {
    AISSound::playEffect(kClickSound);
    // With touches off, a second tap during the delay cannot schedule another choice.
    setTouchEnabled(false);
    selectionBurst->setPosition(touchLocation);
    selectionBurst->resetSystem();
    AISTimer::AISScheduleOnce(this, rowFor(animal).choice, kChoiceDelay);
}

// The number in these four names is not the character number: functionchar1 stores 4 for the hippo
// and functionchar4 stores 1 for the cat, while 2 and 3 agree. The value comes from the animal's
// row.
void CharSelectionScreen::functionchar1(float) {
    finishChoice(rowFor(Animal::Hippo).character);
}

void CharSelectionScreen::functionchar2(float) {
    finishChoice(rowFor(Animal::Cow).character);
}

void CharSelectionScreen::functionchar3(float) {
    finishChoice(rowFor(Animal::Dog).character);
}

void CharSelectionScreen::functionchar4(float) {
    finishChoice(rowFor(Animal::Cat).character);
}

void CharSelectionScreen::finishChoice(int character) {
    HostBridge::hideMore();
    // Set before makeScreen, so the choice is already in place while the room selection is being
    // made.
    char_selected = character;
    AISNavigation::presentView(makeScreen(ScreenId::RoomSelection));
}

void CharSelectionScreen::onmulticlick() {
    openLanguageSelection(this);
}

void CharSelectionScreen::keyBackClicked() {
    forwardBackKeyToHost();
}

}  // namespace quillamore
