#pragma once
// The hospital's tests treat the animal the way a child would: pick a tool up from its button and
// drag it over the hurts, every path planned from where the room put each hurt and how far each tool
// reaches from the finger (the room's own tables).

#include "RoomFixture.h"
#include "app/GameState.h"
#include "hospital/HospitalTables.h"
#include "hospital/hospitalview.h"

#include <engine/scene/Sprite.h>

#include <string>
#include <vector>

namespace quillamore::testing {

class HospitalTest : public RoomTestOf<hospitalview> {
protected:
    hospitalview* enterHospital(int animal) { return enterRoom(animal); }

    engine::Vec2 plus(engine::Vec2 at, float dx, float dy) const { return {at.x + dx, at.y + dy}; }

    // The finger under which the laser's reach is centred on the wound.
    engine::Vec2 laserFingerFor(int wound) const {
        return fingerFor(room->laserWound(wound), hospital_tables::kLaserReach);
    }
    // The finger under which the plucker's tip sits on the node.
    engine::Vec2 probeFingerFor(int plucker, const engine::Node* node) const {
        const engine::Vec2 offset =
            hospital_tables::kPluckers[static_cast<std::size_t>(plucker - 1)].probeOffset;
        return plus(windowPoint(node), -offset.x * sy(), -offset.y * sy());
    }
    // Below an eye, where the dropper meets neither eye: the way up to it passes no other eye.
    engine::Vec2 belowEye(int eye) const { return plus(windowPoint(room->soreEye(eye)), 0, -100); }

    void burnAllLaserWounds() {
        std::vector<engine::Vec2> path;
        for (int i = 1; i <= hospital_tables::kHurtCount; ++i) path.push_back(laserFingerFor(i));
        drag(buttonOf(hospital_tables::kRemover), path);
    }
    // The dropper up onto the eye, where it parks; touches come back half a second later.
    void parkDropperOn(int eye) {
        drag(buttonOf(hospital_tables::kDropper), {belowEye(eye), windowPoint(room->soreEye(eye))});
        harness().advance(0.6f);
    }
    void tapTheParkedDropper() {
        tapOn(room->toolHeld(hospital_tables::kDropper));
        harness().advance(1.2f);
    }
    void treatBothEyes() {
        for (int eye = 1; eye <= hospital_tables::kEyeCount; ++eye) {
            parkDropperOn(eye);
            tapTheParkedDropper();
        }
    }
    // Down on the plucker's button; the plate slides in.
    void pickUpPlucker(int plucker) {
        down(buttonOf(hospital_tables::kPlucker1 + plucker - 1));
        harness().advance(0.6f);
    }
    engine::Vec2 plateFinger(int plucker) const { return probeFingerFor(plucker, room->plateDropZoneNode()); }
    // With the finger down and the plate in: each item still on the animal to the plate, until all are.
    void carryAllToThePlate(int plucker, engine::Vec2 from) {
        engine::Vec2 at = from;
        for (int round = 0; round < 6 && room->tool() != 0; ++round) {
            int next = 0;
            for (int i = hospital_tables::kHurtCount; i >= 1; --i)
                if (room->pluckedItem(plucker, i).grab == 0) next = i;
            if (next == 0) break;
            const engine::Vec2 grip = probeFingerFor(plucker, room->pluckerItem(plucker, next));
            moveAlong({at, grip, plateFinger(plucker)});
            at = plateFinger(plucker);
        }
        up(at);
    }
    void pluckAll(int plucker) {
        pickUpPlucker(plucker);
        carryAllToThePlate(plucker, buttonOf(hospital_tables::kPlucker1 + plucker - 1));
        harness().advance(1.1f);
    }
    // The pad on each wound in turn, wiggling until the wound is gone.
    void cleanAllCottonWounds() {
        engine::Vec2 at = buttonOf(hospital_tables::kCotton);
        down(at);
        for (int i = 1; i <= hospital_tables::kHurtCount; ++i) {
            const engine::Vec2 wound = windowPoint(room->cottonWound(i));
            if (!onScreen(room->cottonWound(i))) continue;
            moveAlong({at, wound});
            // Not rub(): the wiggle stops as soon as the wound is gone.
            for (int stroke = 0; stroke < 60 && onScreen(room->cottonWound(i)); ++stroke)
                move(plus(wound, stroke % 2 == 0 ? 1.0f : -1.0f, 0));
            at = wound;
        }
        up(at);
    }
    // One tap a bandage, each dragged onto a wound still open.
    void bandageAllWounds() {
        for (int round = 0; round < 6; ++round) {
            int open = 0;
            for (int i = hospital_tables::kHurtCount; i >= 1; --i)
                if (onScreen(room->bandageWound(i))) open = i;
            if (open == 0) return;
            drag(buttonOf(hospital_tables::kBandage), {windowPoint(room->bandageWound(open))});
        }
    }
    void doTask(int tool) {
        switch (tool) {
            case hospital_tables::kRemover:
                return burnAllLaserWounds();
            case hospital_tables::kDropper:
                return treatBothEyes();
            case hospital_tables::kPlucker1:
            case hospital_tables::kPlucker2:
                return pluckAll(tool - hospital_tables::kPlucker1 + 1);
            case hospital_tables::kCotton:
                return cleanAllCottonWounds();
            case hospital_tables::kBandage:
                return bandageAllWounds();
        }
    }

    // The hurts a tool treats.
    std::vector<const engine::Node*> hurtsOf(int tool) const {
        std::vector<const engine::Node*> hurts;
        for (int i = 1; i <= hospital_tables::kHurtCount; ++i) switch (tool) {
                case hospital_tables::kRemover:
                    hurts.push_back(room->laserWound(i));
                    break;
                case hospital_tables::kDropper:
                    if (i <= hospital_tables::kEyeCount) hurts.push_back(room->soreEye(i));
                    break;
                case hospital_tables::kPlucker1:
                case hospital_tables::kPlucker2:
                    hurts.push_back(room->pluckerItem(tool - hospital_tables::kPlucker1 + 1, i));
                    break;
                case hospital_tables::kCotton:
                    hurts.push_back(room->cottonWound(i));
                    break;
                case hospital_tables::kBandage:
                    hurts.push_back(room->bandageWound(i));
                    break;
            }
        return hurts;
    }
    // Every hurt of the tool on screen (untreated), or none (treated).
    bool showsUntreated(int tool) const {
        for (const engine::Node* hurt : hurtsOf(tool))
            if (!hurt || !onScreen(hurt)) return false;
        return tool != hospital_tables::kBandage || room->restoredBandage(1) == nullptr;
    }
    bool showsTreated(int tool) const {
        for (const engine::Node* hurt : hurtsOf(tool))
            if (!hurt || onScreen(hurt)) return false;
        // Bandages where the wounds were: applied in this visit, restored on a later one.
        if (tool == hospital_tables::kBandage)
            for (int i = 1; i <= hospital_tables::kHurtCount; ++i) {
                const engine::Node* bandage =
                    room->restoredBandage(i) ? room->restoredBandage(i) : room->appliedBandage(i);
                if (!onScreen(bandage)) return false;
            }
        return true;
    }

    std::size_t bursts() const { return harness_->findAllByImage("PressView_Finish1Par.plist").size(); }
};

}  // namespace quillamore::testing
