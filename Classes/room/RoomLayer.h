#pragma once
// What every care room is: a full-window layer with the animal, the frame and the settings popup,
// the touch handling every room shares (one finger; the animal's gaze while dragging, its neutral pose
// and the idle timer's restart when the finger lifts) and the voice cue of a tool. A room adds its
// layout and its tools through buildRoom and the three room-touch steps.

#include "room/Avatar.h"
#include "room/InstructionPictures.h"
#include "room/RoomFrame.h"
#include "room/RoomTable.h"
#include "screen/DesignSpace.h"
#include "screen/SceneChrome.h"

#include <engine/base/Geometry.h>
#include <engine/scene/Layer.h>

#include <vector>

namespace engine {
class ParticleSystem;
class Touch;
}  // namespace engine

namespace quillamore {

class RoomLayer : public engine::Layer {
public:
    static constexpr int kScreenKind = 10;  // var_chk_screen while a room shows
    static constexpr float kIdleInterval = 10.0f;
    static constexpr float kIdleFirstDelay = 1.0f;
    static constexpr float kIdleAfterTouchDelay = 2.0f;
    static constexpr float kVoiceCueDelay = 1.0f;
    static constexpr const char* kClickSound = kButtonClickSound;

    bool init() override;
    const char* typeName() const override { return table_.className; }
    void onExit() override;
    void cleanup() override;

    // --- the animal
    void setchar();
    void rendomexpresstion(float dt);
    void EyeRotation();
    void NormalCharacter();

    // --- the frame
    void SETTING(engine::Ref* item);
    void buttonhide();
    void buttinshow(float dt = 0);
    // Touches back on after a scripted animation; the open settings popup keeps the room deaf.
    void settouch2(float dt = 0);
    void playvocal(float dt = 0);
    void onmulticlick();
    void keyBackClicked() override;

    // --- touches: one finger at a time
    void touchesBegan(const std::vector<engine::Touch*>& touches) final;
    void touchesMoved(const std::vector<engine::Touch*>& touches) final;
    void touchesEnded(const std::vector<engine::Touch*>& touches) final;
    void touchesCancelled(const std::vector<engine::Touch*>& touches) final;

    // Looping effects the room started; whatever still loops stops when the room is left.
    unsigned playLoop(const char* file);
    void stopLoop(unsigned id);

    // For tests and the dump.
    int tool() const { return currentTool; }
    int expression() const { return expressionNumber; }
    engine::Vec2 touchLocation() const { return touchPoint; }
    const Avatar& animal() const { return avatar; }
    const RoomFrame& roomFrame() const { return frame; }
    const DesignSpace& designSpace() const { return space; }
    const InstructionPictures& instructions() const { return instructionPictures; }

protected:
    explicit RoomLayer(const RoomTable& table) : table_(table) {}

    // The room's own layout, after the shared start (caches purged, var_chk_screen, host calls, the
    // host back hook, back key and touches on). Calls setchar, startIdleTimer and buildFrame where its
    // layout puts them.
    virtual bool buildRoom() = 0;
    virtual void roomTouchBegan() = 0;
    virtual void roomTouchMoved() = 0;
    // After NormalCharacter and the idle timer's restart; currentTool is 0 afterwards.
    virtual void roomTouchEnded() = 0;
    // Whether this move turns the animal's gaze.
    virtual bool eyesFollowFinger() const { return true; }

    // Tools, marks and their arrays count from 1, as the tables do.
    static std::size_t index(int number) { return static_cast<std::size_t>(number - 1); }

    void startIdleTimer(float firstDelay);
    void buildFrame();
    // The first steps of a tool's move in every room: the frame's menus hidden, the voice cue armed
    // when a flag is given, the instruction picture slid in and the tool's panel picture hidden.
    void startToolMove(int tool, int* voiceCueFlag, engine::Node* panelPicture);
    // Undone when the tool is put back: the menus and the panel picture shown, the instruction out.
    void endToolMove(int tool, engine::Node* panelPicture);
    // Arms playvocal 1 s from now for the tool unless its flag says it is armed or said already.
    void armVoiceCue(int tool, int& flag);
    void cancelVoiceCue();
    // A task's finishing burst at a design position, with its sound; the room keeps the newest.
    void playFinishingBurst(engine::Vec2 design);
    // Touches off for a scripted animation; a tool still held is released as if the finger lifted.
    void disableRoomTouches();
    // On again, unless the settings popup is open or a hold runs.
    void enableRoomTouches();
    // Touches off for a look that plays to its end: no other step turns them on before
    // endTouchHold, which does what the lost lift would have done (neutral pose, idle restart).
    void holdRoomTouches();
    void endTouchHold(float dt = 0);

    DesignSpace space;
    bool hasAnimal = false;  // char_selected is one of the four animals
    Avatar avatar;
    RoomFrame frame;
    InstructionPictures instructionPictures;
    engine::Vec2 touchPoint;
    int currentTool = 0;
    int voiceCueTool = 0;
    int expressionNumber = 0;
    engine::ParticleSystem* finishBurst = nullptr;

private:
    engine::Touch* trackedTouch(const std::vector<engine::Touch*>& touches) const;
    void endTouch();

    const RoomTable& table_;
    bool fingerDown_ = false;
    bool touchesHeld_ = false;
    int fingerId_ = 0;
    std::vector<unsigned> loops_;
};

}  // namespace quillamore
