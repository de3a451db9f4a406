#pragma once
// The bathroom's tests drive each task the way a child would: pick the tool up from its button and drag
// it so that its reach passes over the mess, the path planned from where the room put each piece
// (through the nodes) and from the tool's reach in the room's tables.

#include "RoomFixture.h"
#include "app/GameState.h"
#include "bathroom/BathroomTables.h"
#include "bathroom/bathroom.h"

#include <engine/scene/Sprite.h>
#include <engine/services/RecordingAudioEngine.h>

#include <string>
#include <vector>

namespace quillamore::testing {

class BathroomTest : public RoomTestOf<bathroom> {
protected:
    bathroom* enterBathroom(int animal) { return enterRoom(animal); }

    int placed() const { return bathroom_tables::placedBubbles(char_selected); }
    engine::Rect reachAt(engine::Vec2 finger, Reach reach) const {
        return reachAround(finger, reach, room->designSpace());
    }

    // --- whole tasks
    void combAllSpots() {
        std::vector<engine::Vec2> path;
        for (int i = 1; i <= bathroom_tables::kCombSpotCount; ++i)
            path.push_back(fingerFor(room->combSpot(i), bathroom_tables::kCombReach));
        drag(buttonOf(bathroom_tables::kComb), path);
    }
    void trimAllHairs() {
        std::vector<engine::Vec2> path;
        for (int i = 1; i <= bathroom_tables::kHairCount; ++i)
            path.push_back(fingerFor(room->hair(i), bathroom_tables::kLaserReach));
        drag(buttonOf(bathroom_tables::kLaser), path);
    }
    // The sponge rubs each dust spot in turn until the dust is gone (a bound keeps a broken room from
    // looping for ever).
    void scrubAllDust() {
        const engine::Vec2 start = buttonOf(bathroom_tables::kSponge);
        down(start);
        engine::Vec2 at = start;
        for (int round = 0; round < 40 && room->progress().dust.finished == 0; ++round)
            for (int i = 1; i <= bathroom_tables::kDustCount && room->progress().dust.finished == 0; ++i) {
                const engine::Vec2 spot = fingerFor(room->dustSpot(i), bathroom_tables::kSpongeReach);
                moveAlong({at, spot});
                rub(spot, 8);
                at = spot;
            }
        up(at);
    }
    // The shower over bubbles first to last (the first ten also wet their drops).
    void showerOver(int first, int last) {
        std::vector<engine::Vec2> path;
        for (int i = first; i <= last; ++i)
            path.push_back(fingerFor(room->bubble(i), bathroom_tables::kShowerReach));
        drag(buttonOf(bathroom_tables::kShower), path);
    }
    void rinseAllFoam() { showerOver(1, placed()); }
    // The sponge over bubbles first to last: foam rises there, done or not.
    void foamOver(int first, int last) {
        std::vector<engine::Vec2> path;
        for (int i = first; i <= last; ++i) path.push_back(windowPoint(room->bubble(i)));
        drag(buttonOf(bathroom_tables::kSponge), path);
    }
    void dryAllDrops() {
        std::vector<engine::Vec2> path;
        for (int i = 1; i <= bathroom_tables::kDropCount; ++i)
            if (onScreen(room->waterDrop(i)))  // the first leaves once the dryer task is done
                path.push_back(fingerFor(room->waterDrop(i), bathroom_tables::kDryerReach));
        drag(buttonOf(bathroom_tables::kDryer), path);
    }
    // The can held over the middle of the animal for that long.
    void sprayOverTheAnimal(float seconds) {
        const engine::Vec2 over = windowPoint(room->animal().body());
        down(buttonOf(bathroom_tables::kSpray));
        moveAlong({buttonOf(bathroom_tables::kSpray), over});
        holdAt(over, seconds);
        up(over);
    }
    // The finger stays (wiggling by a point, so every frame is a move) for that long.
    void holdAt(engine::Vec2 at, float seconds) { rub(at, static_cast<int>(seconds * 60), 0.5f); }

    // How many dust spots lie under the sponge's square with the finger there.
    int dustUnder(engine::Vec2 finger) const {
        const engine::Rect square = reachAt(finger, bathroom_tables::kSpongeReach);
        int n = 0;
        for (int i = 1; i <= bathroom_tables::kDustCount; ++i)
            if (square.containsPoint(windowPoint(room->dustSpot(i)))) ++n;
        return n;
    }

    // --- what the room shows and says
    int bursts() { return effectCount("Partical.m4a"); }
    // Looping effects still playing.
    std::vector<std::string> loopsPlaying() {
        std::vector<std::string> files;
        for (const auto& [id, effect] : harness().audio().effects())
            if (effect.loop) files.push_back(effect.file);
        return files;
    }
};

}  // namespace quillamore::testing
