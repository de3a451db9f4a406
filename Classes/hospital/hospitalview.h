#pragma once
// The hospital: the animal with six kinds of hurt on it (laser wounds, two sore eyes, splinters,
// glass, cotton wounds and bandage wounds) and a panel of six tools on the right: injury remover, eye
// dropper, two pluckers, cotton pad and bandage. The pluckers carry what they pull out to a plate that
// slides in on the left. Treated hurts stay treated in `hosptialingry`.

#include "hospital/HospitalTables.h"
#include "room/RoomLayer.h"
#include "room/ToolPieces.h"
#include "screen/Screen.h"
#include "toolkit/AISImage.h"

#include <array>

namespace engine {
class Sprite;
}

namespace quillamore {

class hospitalview : public RoomLayer {
public:
    static engine::Scene* scene() { return sceneWith<hospitalview>(); }

    // Timed steps.
    // Touches back on after a scripted animation.
    void settouch(float dt = 0) { settouch2(dt); }
    // The dropper back in the panel after a drop.
    void imagechange(float dt = 0);
    // The dropper task's burst, a little after the second drop.
    void particaldrop(float dt = 0);

    // An item of a plucker: grab state 0 idle, 1 held, 2 let go; done 0, 1 removed, 2 task completed.
    struct PluckedItem {
        int grab = 0;
        int carried = 0;
        int done = 0;
        int plierSounded = 0;
    };

    // For tests and the dump. Numbers count from 1, as the tables do; plucker 1 or 2, eye 1 left.
    AISImage* toolButton(int tool) const { return toolButtons[index(tool)]; }
    AISImage* toolIcon(int tool) const { return toolIcons[index(tool)]; }
    AISImage* toolHeld(int tool) const;
    AISImage* laserWound(int i) const { return laserWounds[index(i)]; }
    AISImage* soreEye(int eye) const { return soreEyes[index(eye)]; }
    AISImage* pluckerItem(int plucker, int i) const { return pluckerItems[index(plucker)][index(i)]; }
    AISImage* probe(int plucker) const { return probes[index(plucker)]; }
    AISImage* cottonWound(int i) const { return cottonWounds[index(i)]; }
    AISImage* bandageWound(int i) const { return bandageWounds[index(i)]; }
    AISImage* appliedBandage(int i) const { return appliedBandages[index(i)]; }
    AISImage* restoredBandage(int i) const { return restoredBandages[index(i)]; }
    AISImage* eyeDrop(int eye) const { return eyeDrops[index(eye)]; }
    engine::Sprite* laserMarker(int i) const { return laserMarkers[index(i)]; }
    engine::Sprite* pluckerMarker(int plucker, int i) const {
        return pluckerMarkers[index(plucker)][index(i)];
    }
    engine::Sprite* cottonMarker(int i) const { return cottonMarkers[index(i)]; }
    engine::Sprite* bandageMarker(int i) const { return bandageMarkers[index(i)]; }
    AISImage* plateNode() const { return plate; }
    AISImage* plateDropZoneNode() const { return plateDropZone; }
    bool inDropperMode() const { return dropperMode != 0; }
    int eyeState(int eye) const { return eyeStates[index(eye)]; }
    const PluckedItem& pluckedItem(int plucker, int i) const { return plucked[index(plucker)][index(i)]; }
    int cottonOpacity(int i) const { return cottonOpacities[index(i)]; }
    bool cottonIsEnabled() const { return cottonEnabled; }
    bool bandageIsEnabled() const { return bandageEnabled; }
    int bandageCount() const { return bandageCounter; }

protected:
    hospitalview() : RoomLayer(hospital_tables::kRoom) {}
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

    bool buildRoom() override;
    void roomTouchBegan() override;
    void roomTouchMoved() override;
    void roomTouchEnded() override;

private:
    const hospital_tables::AnimalLayout& layout() const;

    // --- building (hospitalview.cpp)
    void buildPanel();
    void buildToolsInHand();
    void buildHurts();
    void buildMarkers();
    void buildPlate();

    // --- tool handling shared by the tools (hospitalview.cpp)
    void pickUp(int tool);
    void sendPlate(engine::Vec2 design);
    void showMarkersOf(int tool);
    // The first steps of every move: frame hidden, voice cue, instruction picture, icon hidden, the
    // tool raised above the room.
    void startMoveSteps(int tool);
    void putBack(int tool);
    void park(engine::Node* node) const;

    // --- remover and dropper (HospitalRemoverAndDropper.cpp)
    void removerMove();
    void removerEnd();
    void dropperMove();
    void parkDropperOn(int eye);
    void dropperEnd();
    void parkedDropperTapEnd();

    // --- the pluckers and the plate (HospitalPluckers.cpp); plucker 0 or 1
    void pluckerMove(int plucker);
    void pluckerEnd(int plucker);
    void completePlucker(int plucker);
    bool liesOnPlate(int plucker, int i) const;
    void fall(AISImage* item, hospital_tables::Fall how) const;
    bool allRemoved(int plucker) const;

    // --- cotton pad and bandage (HospitalCottonAndBandage.cpp)
    void cottonMove();
    void cottonEnd();
    void takeNewBandage();
    void bandageMove();
    void bandageEnd();

    int dropperMode = 0;
    int laserCompleted = 0;
    std::array<int, hospital_tables::kHurtCount> laserStates{};
    std::array<int, hospital_tables::kEyeCount> eyeStates{};
    std::array<std::array<PluckedItem, hospital_tables::kHurtCount>, hospital_tables::kPluckerCount>
        plucked{};
    std::array<int, hospital_tables::kHurtCount> cottonOpacities{};
    std::array<int, hospital_tables::kHurtCount> cottonCleaned{};
    std::array<LoopingSound, hospital_tables::kHurtCount> cottonLoops{};
    std::array<int, hospital_tables::kHurtCount> bandageApplied{};
    bool cottonEnabled = false;
    bool bandageEnabled = false;
    int bandageCounter = 0;
    std::array<int, hospital_tables::kToolCount + 1> voiceCueFlags{};  // by tool

    AISImage* background = nullptr;
    AISImage* panel = nullptr;
    std::array<AISImage*, hospital_tables::kToolCount> toolButtons{};
    std::array<AISImage*, hospital_tables::kToolCount> toolIcons{};
    AISImage* remover = nullptr;
    AISImage* laserBeam = nullptr;
    AISImage* dropper = nullptr;
    std::array<AISImage*, hospital_tables::kPluckerCount> pluckers{};
    AISImage* cottonPad = nullptr;
    AISImage* bandageInHand = nullptr;
    std::array<AISImage*, hospital_tables::kHurtCount> appliedBandages{};
    std::array<AISImage*, hospital_tables::kHurtCount> laserWounds{};
    std::array<AISImage*, hospital_tables::kEyeCount> soreEyes{};
    std::array<std::array<AISImage*, hospital_tables::kHurtCount>, hospital_tables::kPluckerCount>
        pluckerItems{};
    std::array<AISImage*, hospital_tables::kHurtCount> bandageWounds{};
    std::array<AISImage*, hospital_tables::kHurtCount> restoredBandages{};
    std::array<AISImage*, hospital_tables::kHurtCount> cottonWounds{};
    std::array<AISImage*, hospital_tables::kEyeCount> eyeDrops{};
    std::array<engine::Sprite*, hospital_tables::kHurtCount> laserMarkers{};
    std::array<std::array<engine::Sprite*, hospital_tables::kHurtCount>, hospital_tables::kPluckerCount>
        pluckerMarkers{};
    std::array<engine::Sprite*, hospital_tables::kHurtCount> bandageMarkers{};
    std::array<engine::Sprite*, hospital_tables::kHurtCount> cottonMarkers{};
    AISImage* plate = nullptr;
    AISImage* plateDropZone = nullptr;
    std::array<AISImage*, hospital_tables::kPluckerCount> probes{};
};

}  // namespace quillamore
