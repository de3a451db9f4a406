/*
 * Builds the main menu from one layout table, animates it with timers and turns touches into
 * actions. buildLayout stores the pictures in members, and the title and button timers started
 * after it use those members without null checks. A touch works in two halves: touchesBegan
 * records a choice in pendingaction and touchesEnded carries it out. The sound button's place
 * outlives the layer through the global settingmain, which toggleSettingTuck writes and the next
 * init reads. One analytics request leaves at the end of init and is answered later in
 * onHttpRequestCompleted.
 */
#include "menu/HelloWorld.h"

#include "app/CurrentLanguage.h"
#include "app/GameState.h"
#include "app/HostBridge.h"
#include "app/HttpAnswerLog.h"
#include "app/Languages.h"
#include "app/MessageBridge.h"
#include "app/ScreenTable.h"
#include "menu/Analytics.h"
#include "screen/SceneChrome.h"
#include "screen/Screen.h"
#include "toolkit/AISImage.h"
#include "toolkit/AISMoveTo.h"
#include "toolkit/AISNavigation.h"
#include "toolkit/AISRotateBy.h"
#include "toolkit/AISScaleTo.h"
#include "toolkit/AISSequence.h"
#include "toolkit/AISSound.h"
#include "toolkit/AISTimer.h"

#include <engine/actions/EaseBack.h>
#include <engine/actions/RotateActions.h>
#include <engine/base/Director.h>
#include <engine/input/Touch.h>
#include <engine/resources/TextureCache.h>
#include <engine/scene/ParticleSystem.h>
#include <engine/scene/Sprite.h>
#include <engine/services/HttpClient.h>
#include <engine/services/HttpRequest.h>
#include <engine/services/HttpResponse.h>
#include <engine/services/Log.h>
#include <engine/services/Services.h>

#include <string>

namespace quillamore {

namespace {

struct TitleForLanguage {
    int languageNumber;
    const char* picture;
};
// English, Italian and anything unlisted get the default title, which carries the cow and hippo.
constexpr TitleForLanguage kTitles[] = {
    {1, "Chinese-Simplified.png"},
    {2, "French.png"},
    {4, "german.png"},
    {5, "Spanish.png"},
    {6, "Russian.png"},
    {7, "korean.png"},
    {8, "Japanese.png"},
    {10, "Arabic.png"},
    {13, "hindi.png"},
    {14, "dutch.png"},
};

// The first row with a matching number wins: 4 gives german.png, while 3 has no row and falls
// through to the default. The default must be returned as kDefaultTitleImage itself, because
// buildLayout compares the pointer.
const char* titlePictureFor(int languageNumber) {
    for (const TitleForLanguage& row : kTitles)
        if (row.languageNumber == languageNumber) return row.picture;
    return HelloWorld::kDefaultTitleImage;
}

// The layout in build order. Positions are design space, except for the title's children, which
// sit in the title's own unscaled pixels.
enum class Role { Background, Title, Cow, Hippo, Cat, Dog, Play, Sound, Setting, RightTree, LeftTree };
// Full stretches x and y by their own window scales, Mean uses one scale for both so that buttons
// keep their proportions, and Inherit sets none because the parent title is already scaled.
enum class ScaleRule { Full, Mean, Inherit };

struct LayoutRow {
    Role role;
    const char* file;  // null: chosen at build time (title, sound button)
    engine::Vec2 position;
    ScaleRule scale;
    int z;
};

// Title must stay above Cow and Hippo, because buildLayout hands them title as their parent.
// Setting has z 2 and Sound z 0, so the sound button slides behind SETTING when it is tucked to
// the same point.
constexpr LayoutRow kLayout[] = {
    {Role::Background, "mianscreenBG.png", {384, 512}, ScaleRule::Full, 0},
    {Role::Title, nullptr, HelloWorld::kTitleStart, ScaleRule::Full, 2},
    {Role::Cow, "maincow1.png", {140, 160}, ScaleRule::Inherit, 0},
    {Role::Hippo, "mainhippo1.png", {570, 180}, ScaleRule::Inherit, 0},
    {Role::Cat, "maincat1.png", {700, 420}, ScaleRule::Full, 0},
    {Role::Dog, "maindog1.png", {80, 420}, ScaleRule::Full, 0},
    {Role::Play, "main_PLAY.png", {220, 390}, ScaleRule::Mean, 0},
    {Role::Sound, nullptr, HelloWorld::kSoundShown, ScaleRule::Mean, 0},
    {Role::Setting, "main_SETTING.png", {430, 390}, ScaleRule::Mean, 2},
    {Role::RightTree, "RightSideTree.plist", {600, 1000}, ScaleRule::Full, 0},
    {Role::LeftTree, "LeftSideTree.plist", {100, 1000}, ScaleRule::Full, 0},
};

// Idle pictures are the stem followed by 1 to 4; 1 shows only until the first step. In the order
// of HelloWorld::Animal.
struct IdleAnimal {
    const char* stem;
    engine::SEL_SCHEDULE method;
};
const IdleAnimal kIdleAnimals[HelloWorld::kAnimalCount] = {
    {"maincat", schedule_selector(HelloWorld::anicat)},
    {"maindog", schedule_selector(HelloWorld::anidog)},
    {"maincow", schedule_selector(HelloWorld::anicow)},
    {"mainhippo", schedule_selector(HelloWorld::anihippo)},
};

}  // namespace

HelloWorld* HelloWorld::create() {
    return engine::createAutoreleased<HelloWorld>();
}

engine::Scene* HelloWorld::scene() {
    return sceneWith<HelloWorld>();
}

bool HelloWorld::init() {
    if (!Layer::init()) return false;
    space = DesignSpace::current();

    // The main menu answers no "ChangeLabelSelector": whatever the last scene registered goes.
    MessageBridge::removeGroup(kHostBackGroup);

    var_chk_screen = 1;
    HostBridge::showMore();
    resolveLanguageID();
    if (mainsound == 1) AISSound::applyMusicVolume(1.0f);
    HostBridge::showAd();
    HostBridge::mainScreenTrue();

    setKeypadEnabled(true);
    setTouchEnabled(true);
    AISTimer::AISScheduleOnce(this, schedule_selector(HelloWorld::titaldelay), 0.5f);

    tucked = 0;
    framestate = {1, 1, 1, 1};
    titlevoice = 1;

    if (!buildLayout()) return false;
    // buildLayout has already placed the sound button by settingmain. tucked has to agree, or the
    // first press on SETTING would slide the button to where it already is.
    if (settingmain == 1) tucked = 1;

    // These methods use title, play, setting and sound unchecked, so they are scheduled only once
    // buildLayout has succeeded.
    schedule(schedule_selector(HelloWorld::playbutton), 2.5f, kRepeatForever, 2.0f);
    schedule(schedule_selector(HelloWorld::maintital), 6.0f, kRepeatForever, 1.0f);
    schedule(schedule_selector(HelloWorld::titlename), 2.0f, kRepeatForever, 0.5f);

    sendAnalyticsHit();
    return true;
}

// Returns null and adds nothing when the file yields no node. Scale is left to the caller, since
// it depends on the row's rule.
engine::Node* HelloWorld::addLayoutNode(const char* file, engine::Vec2 designPosition, bool particles,
                                        int z) {
    engine::Node* node = nullptr;
    if (particles)
        node = engine::ParticleSystem::create(file);
    else
        node = AISImage::imageAdd(file);
    if (!node) return nullptr;
    node->setPosition(space.point(designPosition));
    addChild(node, z);
    return node;
}

// Walks kLayout once and stores each node in the member for its role. The first node that cannot
// be made ends the walk with false, and init then fails too.
bool HelloWorld::buildLayout() {
    const int languageNumber = currentLanguageNumber();
    const char* titlePicture = titlePictureFor(languageNumber);
    // Compares addresses, not text: titlePictureFor returns this very constant when no row
    // matches.
    const bool defaultTitle = titlePicture == kDefaultTitleImage;

    for (const LayoutRow& row : kLayout) {
        // These rows skip addLayoutNode. Their position goes in unconverted, because the title's
        // own scale and movement carry its children along.
        if (row.scale == ScaleRule::Inherit) {
            // The cow and hippo belong to the default title only.
            if (!defaultTitle) continue;
            AISImage* animal = AISImage::imageAdd(title, row.file, row.position.x, row.position.y);
            if (!animal) return false;
            animals[row.role == Role::Cow ? kCow : kHippo] = animal;
            continue;
        }

        const char* file = row.file;
        engine::Vec2 position = row.position;
        if (row.role == Role::Title) file = titlePicture;
        if (row.role == Role::Sound) {
            file = tempsound == 0 ? kSoundOnImage : kSoundOffImage;
            if (settingmain == 1) position = kSoundTucked;
        }
        const bool particles = row.role == Role::RightTree || row.role == Role::LeftTree;
        engine::Node* node = addLayoutNode(file, position, particles, row.z);
        if (!node) return false;
        if (row.scale == ScaleRule::Mean)
            node->setScale(space.meanScale);
        else
            node->setScale(space.scaleX, space.scaleY);

        // A particle system is no AISImage, so the cast is given null for the trees, and their
        // cases cast node instead.
        auto* sprite = static_cast<AISImage*>(particles ? nullptr : node);
        switch (row.role) {
            case Role::Background:
                background = sprite;
                break;
            case Role::Title:
                title = sprite;
                // The move target is absolute, so it is scaled here just as addLayoutNode scaled
                // the start point. The title travels from design x 1200 to 384.
                title->runAction(engine::EaseBackInOut::create(
                    AISMoveTo::applyMove(0.5f, kTitleRest.x * space.scaleX, kTitleRest.y * space.scaleY)));
                HostBridge::call_multilang(std::string(hostCodeForLanguageNumber(languageNumber)));
                break;
            case Role::Cat:
                animals[kCat] = sprite;
                break;
            case Role::Dog:
                animals[kDog] = sprite;
                break;
            case Role::Play:
                play = sprite;
                break;
            case Role::Sound:
                sound = sprite;
                break;
            case Role::Setting:
                setting = sprite;
                break;
            case Role::RightTree:
                righttree = static_cast<engine::ParticleSystem*>(node);
                break;
            case Role::LeftTree:
                lefttree = static_cast<engine::ParticleSystem*>(node);
                break;
            case Role::Cow:
            case Role::Hippo:
                break;
        }
    }

    addLanguageButton(this, kLanguageButtonOffset.x, kLanguageButtonOffset.y, [this] { onmulticlick(); });

    // With a localised title the cow and hippo were not created, so their slots are null and get
    // no timer.
    for (int animal = 0; animal < kAnimalCount; ++animal)
        if (animals[animal]) schedule(kIdleAnimals[animal].method, 0.5f, kRepeatForever, 1.0f);
    return true;
}

void HelloWorld::stepIdle(Animal animal) {
    AISImage* sprite = animals[animal];
    if (!sprite) return;
    int& state = framestate[animal];
    // State 1 shows picture 2, state 2 picture 3, state 3 picture 4, then back to 1.
    const std::string file = std::string(kIdleAnimals[animal].stem) + std::to_string(state + 1) + ".png";
    sprite->imageChange(file.c_str());
    state = state == 3 ? 1 : state + 1;
}

// The scheduler passes nothing but the elapsed time, so the animal is fixed by giving each one its
// own method.
void HelloWorld::anicat(float) {
    stepIdle(kCat);
}
void HelloWorld::anidog(float) {
    stepIdle(kDog);
}
void HelloWorld::anicow(float) {
    stepIdle(kCow);
}
void HelloWorld::anihippo(float) {
    stepIdle(kHippo);
}

void HelloWorld::titaldelay(float) {
    AISSound::playEffect(kTitleVoice);
}

// Runs every two seconds whatever has happened, so touches turned off by a title press come back
// within that time. Any other pause of this layer's touches would be ended here as well.
void HelloWorld::titlename(float) {
    titlevoice = 1;
    setTouchEnabled(true);
}

// The two steps take 3 + 3 = 6 seconds, equal to the timer's interval, so one run ends as the next
// begins. The second step stops at 0.9 of the y scale, so the title does not return to full
// height.
void HelloWorld::maintital(float) {
    title->runAction(
        AISSequence::applySequence(AISScaleTo::applyScale(3.0f, space.scaleX * 0.8f, space.scaleY * 0.8f),
                                   AISScaleTo::applyScale(3.0f, space.scaleX, space.scaleY * 0.9f), nullptr));
}

void HelloWorld::playbutton(float) {
    const float mean = space.meanScale;
    for (engine::Sprite* button : {setting, sound})
        button->runAction(AISSequence::applySequence(AISRotateBy::applyRotate(1.0f, 360),
                                                     AISScaleTo::applyScale(1.0f, mean * 0.8f),
                                                     AISScaleTo::applyScale(1.0f, mean), nullptr));
    // An absolute turn: PLAY spins the first time only.
    play->runAction(AISSequence::applySequence(engine::RotateTo::create(1.0f, 360),
                                               AISScaleTo::applyScale(1.0f, mean * 0.8f),
                                               AISScaleTo::applyScale(1.0f, mean), nullptr));
}

// Gives the sound feedback and records the choice; the action itself waits for touchesEnded. When
// no touch location is found, the earlier choice is left as it is.
void HelloWorld::touchesBegan(const std::vector<engine::Touch*>& touches) {
    if (!firstTouchLocation(touches, touchpoint)) return;
    logTouchLocation(touchpoint);

    struct Button {
        engine::Sprite* sprite;
        PendingAction action;
    };
    // The order decides overlaps. A tucked sound button sits at SETTING's point, and a press there
    // must reach SETTING, which brings the button out again.
    for (const Button& button : {Button{setting, kSetting}, Button{sound, kSound}, Button{play, kPlay}}) {
        if (button.sprite->boundingBox().containsPoint(touchpoint)) {
            AISSound::playEffect(kButtonSound);
            pendingaction = button.action;
            return;
        }
    }
    if (title->boundingBox().containsPoint(touchpoint)) {
        // Touches come back with the next titlename, which also re-arms the voice.
        setTouchEnabled(false);
        if (titlevoice == 1) {
            AISSound::playEffect(kTitleVoice);
            titlevoice = 2;
        }
        // touchesEnded has no case for this value, so a title press leads to nothing beyond the
        // voice and the touch pause.
        pendingaction = kTitle;
    }
}

// Dragging updates touchpoint and the log but not pendingaction, so sliding off a button does not
// cancel it.
void HelloWorld::touchesMoved(const std::vector<engine::Touch*>& touches) {
    if (!firstTouchLocation(touches, touchpoint)) return;
    logTouchLocation(touchpoint);
}

void HelloWorld::touchesEnded(const std::vector<engine::Touch*>& touches) {
    (void)touches;
    // Taken and cleared first, so a second end event without a new begin finds kNone and does
    // nothing.
    const int action = pendingaction;
    pendingaction = kNone;
    switch (action) {
        case kSetting:
            toggleSettingTuck();
            break;
        case kSound:
            toggleSound();
            break;
        case kPlay:
            HostBridge::hideMore();
            AISNavigation::presentView(makeScreen(ScreenId::CharacterSelection));
            break;
        default:
            break;
    }
}

// From tucked 0 the button moves to design x 430 and both flags become 1; the next press moves it
// back to 610 and clears them. settingmain keeps the state for the next time the menu is built.
void HelloWorld::toggleSettingTuck() {
    const engine::Vec2 target = tucked == 1 ? kSoundShown : kSoundTucked;
    sound->runAction(AISMoveTo::applyMove(0.5f, target.x * space.scaleX, target.y * space.scaleY));
    tucked = tucked == 1 ? 0 : 1;
    settingmain = tucked;
}

// The picture, both volumes and the shared flags change together. A menu built later picks its
// sound picture from tempsound, not from soundon.
void HelloWorld::toggleSound() {
    if (soundon == 0) {
        sound->imageChange(kSoundOffImage);
        AISSound::applyMusicVolume(0.0f);
        AISSound::applyEffectsVolume(0.0f);
        setSoundFlags(false);
    } else {
        sound->imageChange(kSoundOnImage);
        AISSound::applyMusicVolume(1.0f);
        AISSound::applyEffectsVolume(1.0f);
        setSoundFlags(true);
    }
}

void HelloWorld::keyBackClicked() {
    engine::log("Open Web View......");
    forwardBackKeyToHost();
}

void HelloWorld::onmulticlick() {
    openLanguageSelection(this);
}

// No result reaches init: an empty address or a request that cannot be made just means no hit, and
// the menu still opens.
void HelloWorld::sendAnalyticsHit() {
    const std::string url = analyticsUrl(space.window);
    if (url.empty()) {
        engine::log("Analytics hit off: QUILLAMORE_ANALYTICS_ENDPOINT is empty");
        return;
    }
    engine::HttpRequest* request = engine::HttpRequest::create();
    if (!request) return;
    request->setUrl(url);
    request->setMethod(engine::HttpMethod::Get);
    request->setTag(kAnalyticsTag);
    // The request holds this layer until its answer has been handled.
    request->setResponseCallback(this, httpresponse_selector(HelloWorld::onHttpRequestCompleted));
    engine::services().http().send(request);
}

void HelloWorld::onHttpRequestCompleted(engine::HttpClient* client, engine::HttpResponse* response) {
    (void)client;
    if (!response) return;
    // The status is logged before the success test, so a failed transfer is logged with its status
    // too. A 200 shows the box and still passes through the checks below.
    if (logAnswerStatus(*response) == 200) {
        engine::services().platform().showMessageBox("sucess", "message");
        engine::log("Success. Thank You");
    }
    if (!response->isSucceed()) {
        logTransferFailure(*response);
        return;
    }
    dumpAnswerBody(*response);
}

}  // namespace quillamore
