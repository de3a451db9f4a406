/*
 * Runs what the rooms share: start-up, one tracked finger, the animal's idle expressions and gaze,
 * the settings popup and the voice cue. init prepares the shared state and ends in buildRoom; from
 * then on a touch goes from touchesBegan through touchesMoved to endTouch, and each updates the
 * shared state before handing over to the room's own step. An open popup and a running hold both
 * keep touches off, so code that wants them back goes through enableRoomTouches instead of setting
 * them directly.
 */
#include "room/RoomLayer.h"

#include "app/GameState.h"
#include "app/HostBridge.h"
#include "app/ScreenTable.h"
#include "room/ToolPieces.h"
#include "screen/SceneChrome.h"
#include "toolkit/AISNavigation.h"
#include "toolkit/AISSound.h"
#include "toolkit/AISTimer.h"

#include <engine/base/Director.h>
#include <engine/input/Touch.h>
#include <engine/scene/Node.h>
#include <engine/services/Log.h>
#include <engine/services/Platform.h>
#include <engine/services/Services.h>

#include <algorithm>

namespace quillamore {

const char* voiceLineFor(std::span<const VoiceLine> lines, int tool) {
    // The first entry for a tool wins if the table lists it twice; a tool without an entry gives
    // null, and playvocal then stays silent.
    for (const VoiceLine& line : lines)
        if (line.tool == tool) return line.file;
    return nullptr;
}

bool RoomLayer::init() {
    if (!Layer::init()) return false;
    // Set before buildRoom runs, because setchar and buildFrame pass space on and
    // rendomexpresstion checks hasAnimal.
    space = DesignSpace::current();
    hasAnimal = avatar::isAnimal(char_selected);

    engine::Director::getInstance()->purgeCachedData();
    var_chk_screen = kScreenKind;
    HostBridge::mainScreenFalse();
    if (table_.extraHostCall) table_.extraHostCall();
    registerHostBackHook(this, ScreenId::RoomSelection);
    setKeypadEnabled(true);
    setTouchEnabled(true);
    return buildRoom();
}

void RoomLayer::onExit() {
    for (unsigned id : loops_) AISSound::stopEffect(id);
    // Emptying the list keeps a later exit from stopping the same ids again.
    loops_.clear();
    Layer::onExit();
}

// Called when the room is left for good, not when a screen is pushed over it.
void RoomLayer::cleanup() {
    avatar.releaseSheets();
    Layer::cleanup();
}

// --- the animal

void RoomLayer::setchar() {
    avatar.build(this, table_.placement, space, char_selected);
}

void RoomLayer::rendomexpresstion(float) {
    if (!hasAnimal) return;
    expressionNumber = avatar.playExpression(engine::services().platform().random());
}

void RoomLayer::EyeRotation() {
    avatar.lookAt(touchPoint, space.window);
}

void RoomLayer::NormalCharacter() {
    avatar.rest();
}

void RoomLayer::startIdleTimer(float firstDelay) {
    // The running timer is removed first so that the wait starts afresh. After a lift the next
    // expression comes 2 s later and further ones at 10 s intervals, however far the old interval
    // had got.
    unschedule(schedule_selector(RoomLayer::rendomexpresstion));
    schedule(schedule_selector(RoomLayer::rendomexpresstion), kIdleInterval, kRepeatForever, firstDelay);
}

// --- the frame

void RoomLayer::buildFrame() {
    frame.build(this, table_.frame, space, this, menu_selector(RoomLayer::SETTING),
                [this] { onmulticlick(); });
}

void RoomLayer::SETTING(engine::Ref* item) {
    const auto* node = dynamic_cast<const engine::Node*>(item);
    // An item that is no node gets the invalid tag and falls through to default, as do taps on the
    // popup's background and box.
    const int tag = node ? node->getTag() : engine::Node::kInvalidTag;
    if (table_.logsSettingTag) engine::log("setting_tag==%d", tag);
    switch (tag) {
        case RoomFrame::kSettingsTag:
            AISSound::playEffect(kClickSound);
            // Comes before the popup opens, so a tool still held is put down through endTouch
            // first.
            disableRoomTouches();
            frame.openPopup();
            break;
        case RoomFrame::kPopupBackToRoomsTag:
        case RoomFrame::kBackToRoomsTag:
            AISSound::playEffect(kClickSound);
            AISNavigation::presentView(makeScreen(ScreenId::RoomSelection));
            break;
        case RoomFrame::kSoundSwitchTag:
            frame.switchSound();
            break;
        case RoomFrame::kCloseTag:
            // The popup has to close first: enableRoomTouches returns early while isPopupOpen is
            // true. If a hold is running, touches still stay off until endTouchHold.
            frame.closePopup();
            enableRoomTouches();
            AISSound::playEffect(kClickSound);
            break;
        default:
            break;
    }
}

void RoomLayer::buttonhide() {
    frame.hideForTool();
}

void RoomLayer::buttinshow(float) {
    frame.showAfterTool();
}

void RoomLayer::settouch2(float) {
    enableRoomTouches();
}

void RoomLayer::playvocal(float) {
    if (const char* line = voiceLineFor(table_.voiceLines, voiceCueTool)) AISSound::playEffect(line);
}

void RoomLayer::armVoiceCue(int tool, int& flag) {
    // The flag belongs to the caller and allows one cue until the caller resets it. As
    // voiceCueTool holds a single tool, a cue still pending for another tool is cancelled and
    // replaced.
    if (flag != 0) return;
    voiceCueTool = tool;
    cancelVoiceCue();
    AISTimer::AISScheduleOnce(this, schedule_selector(RoomLayer::playvocal), kVoiceCueDelay);
    flag = 1;
}

void RoomLayer::cancelVoiceCue() {
    // The caller's flag is not reset here, so a cancelled cue does not arm again by itself.
    unschedule(schedule_selector(RoomLayer::playvocal));
}

void RoomLayer::startToolMove(int tool, int* voiceCueFlag, engine::Node* panelPicture) {
    // Can run on every move of a drag: hiding twice changes nothing, and the cue and the slide are
    // each held to one start by their flags.
    buttonhide();
    if (voiceCueFlag) armVoiceCue(tool, *voiceCueFlag);
    instructionPictures.slideInOnce(tool);
    if (panelPicture) panelPicture->setVisible(false);
}

void RoomLayer::endToolMove(int tool, engine::Node* panelPicture) {
    buttinshow();
    if (panelPicture) panelPicture->setVisible(true);
    instructionPictures.slideOut(tool);
}

void RoomLayer::onmulticlick() {
    openLanguageSelection(this);
}

void RoomLayer::keyBackClicked() {
    forwardBackKeyToHost();
}

void RoomLayer::playFinishingBurst(engine::Vec2 design) {
    // If no burst could be made, finishBurst keeps the earlier one; the sound plays either way.
    if (engine::ParticleSystem* burst = addFinishingBurst(this, design, space)) finishBurst = burst;
    AISSound::playEffect(kFinishingBurstSound);
}

void RoomLayer::disableRoomTouches() {
    setTouchEnabled(false);
    if (!fingerDown_) return;
    // Cleared before endTouch, so if the room's own step calls disableRoomTouches again, that call
    // returns above instead of ending the touch twice.
    fingerDown_ = false;
    // A finger still holding a tool lets go of it now; its lift will not reach the room.
    if (currentTool != 0) endTouch();
}

void RoomLayer::enableRoomTouches() {
    if (frame.isPopupOpen() || touchesHeld_) return;
    setTouchEnabled(true);
}

void RoomLayer::holdRoomTouches() {
    disableRoomTouches();
    touchesHeld_ = true;
}

// The finger that started the look lifted unheard, so the look ends as its lift would have.
void RoomLayer::endTouchHold(float) {
    // Has to be cleared before the next call, which would otherwise return without turning touches
    // on.
    touchesHeld_ = false;
    enableRoomTouches();
    NormalCharacter();
    startIdleTimer(kIdleAfterTouchDelay);
}

// --- touches

engine::Touch* RoomLayer::trackedTouch(const std::vector<engine::Touch*>& touches) const {
    if (!fingerDown_) return nullptr;
    // A batch can carry several fingers, so the tracked one is found by its id and not by its
    // place in the list.
    const auto it = std::find_if(touches.begin(), touches.end(),
                                 [this](const engine::Touch* touch) { return touch->getID() == fingerId_; });
    return it == touches.end() ? nullptr : *it;
}

void RoomLayer::touchesBegan(const std::vector<engine::Touch*>& touches) {
    // A second finger is ignored while one is down, so a tool follows one finger and leaves with it.
    if (fingerDown_ || touches.empty()) return;
    fingerDown_ = true;
    fingerId_ = touches.front()->getID();
    touchPoint = touches.front()->getLocation();
    roomTouchBegan();
}

void RoomLayer::touchesMoved(const std::vector<engine::Touch*>& touches) {
    engine::Touch* touch = trackedTouch(touches);
    if (!touch) return;
    // Updated before the gaze and the room's step, since EyeRotation reads touchPoint.
    touchPoint = touch->getLocation();
    if (eyesFollowFinger()) EyeRotation();
    roomTouchMoved();
}

void RoomLayer::touchesEnded(const std::vector<engine::Touch*>& touches) {
    engine::Touch* touch = trackedTouch(touches);
    if (!touch) return;
    touchPoint = touch->getLocation();
    fingerDown_ = false;
    endTouch();
}

// A cancelled touch lets go of its tool as a lifted one does.
void RoomLayer::touchesCancelled(const std::vector<engine::Touch*>& touches) {
    touchesEnded(touches);
}

void RoomLayer::endTouch() {
    NormalCharacter();
    startIdleTimer(kIdleAfterTouchDelay);
    // The room's step runs while currentTool still names the held tool; it is cleared only
    // afterwards.
    roomTouchEnded();
    currentTool = 0;
}

unsigned RoomLayer::playLoop(const char* file) {
    const unsigned id = AISSound::playEffect(file, true);
    loops_.push_back(id);
    return id;
}

void RoomLayer::stopLoop(unsigned id) {
    AISSound::stopEffect(id);
    // Forgetting the id keeps onExit from stopping it a second time.
    std::erase(loops_, id);
}

}  // namespace quillamore
