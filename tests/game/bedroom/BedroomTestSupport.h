#pragma once
// The bedroom's tests drive each task the way a child would: pick the tool up from its button and drag
// it over the dirt, the path planned from where the room put each piece of dirt.

#include "RoomFixture.h"
#include "app/GameState.h"
#include "bedroom/BedroomTables.h"
#include "bedroom/badroomview.h"

#include <engine/scene/Sprite.h>

#include <string>
#include <vector>

namespace quillamore::testing {

class BedroomTest : public RoomTestOf<badroomview> {
protected:
    badroomview* enterBedroom(int animal) { return enterRoom(animal); }

    void combAllHairs() {
        std::vector<engine::Vec2> path;
        for (int i = 1; i <= bedroom::kHairCount; ++i) path.push_back(fingerFor(room->hair(i), 0, 0));
        drag(buttonOf(bedroom::kComb), path);
    }
    // The spray hits above and to the right of the finger; a sprayed dot leaves 0.2 s later, and the
    // next spray move after that completes the task.
    void sprayAllDots() {
        std::vector<engine::Vec2> path{buttonOf(bedroom::kSpray)};
        for (int i = 1; i <= bedroom::kDotCount; ++i) path.push_back(fingerFor(room->blackDot(i), 40, 60));
        down(path.front());
        moveAlong(path);
        harness().advance(0.25f);
        move({path.back().x + 1, path.back().y});
        up(path.back());
    }
    void zapAllGerms() {
        std::vector<engine::Vec2> path;
        for (int i = 1; i <= bedroom::kGermCount; ++i) path.push_back(fingerFor(room->germ(i), 130, 80));
        drag(buttonOf(bedroom::kGermRemover), path);
    }
    // Toothbrush or ear cleaner dropped on its target: the close-up opens.
    void dropOnTarget(int tool) {
        drag(buttonOf(tool), {windowPoint(tool == bedroom::kToothbrush ? room->mouth() : room->ear())});
        harness().advance(0.6f);
    }
    void brushAllTeeth() {
        dropOnTarget(bedroom::kToothbrush);
        std::vector<engine::Vec2> path{windowPoint(room->brushInCloseUp())};
        for (int i = 1; i <= bedroom::kBubbleCount; ++i)
            path.push_back(fingerFor(room->teethBubble(i), 0, 40));
        down(path.front());
        moveAlong(path);
        move({path.back().x + 1, path.back().y});
        up(path.back());
    }
    // 51 rubs take a spot from 255 to 0; the finger wiggles on each spot in turn.
    void cleanTheEar() {
        dropOnTarget(bedroom::kEarCleaner);
        engine::Vec2 at = windowPoint(room->earCleanerInCloseUp());
        down(at);
        for (int i = 1; i <= bedroom::kWipedDustCount; ++i) {
            const engine::Vec2 spot = fingerFor(room->earDustSpot(i), 0, 220);
            moveAlong({at, spot});
            rub(spot, 52);
            at = spot;
        }
        up(at);
    }
    void doTask(int tool) {
        switch (tool) {
            case bedroom::kComb:
                return combAllHairs();
            case bedroom::kToothbrush:
                return brushAllTeeth();
            case bedroom::kSpray:
                return sprayAllDots();
            case bedroom::kGermRemover:
                return zapAllGerms();
            case bedroom::kEarCleaner:
                return cleanTheEar();
        }
    }
};

}  // namespace quillamore::testing
