#pragma once
// What the rooms' tests share: a headless run over the generated placeholder art (its picture sizes
// decide every hit test), the game state back at its load values around each test, a room entered for
// an animal, and fingers placed where a child would put them: on a node, or along a path in window
// points.

#include "GameHarnessTest.h"
#include "TempFolder.h"
#include "app/GameState.h"
#include "room/RoomGeometry.h"
#include "room/RoomLayer.h"
#include "toolkit/AISNavigation.h"

#include <engine/base/Director.h>
#include <engine/base/Geometry.h>
#include <engine/base/HostInput.h>
#include <engine/scene/Node.h>
#include <engine/scene/Scene.h>
#include <engine/testing/Harness.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <tuple>
#include <vector>

namespace quillamore::testing {

// "Cat", "Cow", "Dog", "Hippo" for animal 1 to 4: names for parameterised cases.
inline std::string animalName(int animal) {
    static const char* const kNames[] = {"Cat", "Cow", "Dog", "Hippo"};
    return animal >= 1 && animal <= 4 ? kNames[animal - 1] : "NoAnimal";
}
// The case names of a suite over the animals, and of one over (animal, task) pairs: "Cow", "CowComb".
inline std::string animalCaseName(const ::testing::TestParamInfo<int>& info) {
    return animalName(info.param);
}
template <class Task>
std::string animalAndTaskCaseName(const ::testing::TestParamInfo<std::tuple<int, Task>>& info) {
    return animalName(std::get<0>(info.param)) + std::get<1>(info.param).name;
}

class RoomFixture : public GameHarnessTest {
protected:
    void SetUp() override { startHarness(QUILLAMORE_GENERATED_ASSETS); }

    // The run starts again over a copy of the generated art (as links) in which some files are
    // damaged (their text replaced by a cut-off frame list) and some are missing.
    void restartWithBadArt(std::initializer_list<const char*> damaged,
                           std::initializer_list<const char*> missing) {
        namespace fs = std::filesystem;
        for (const auto& entry : fs::directory_iterator(QUILLAMORE_GENERATED_ASSETS))
            fs::create_symlink(entry.path(), badArt_.path() / entry.path().filename());
        for (const char* name : damaged) {
            fs::remove(badArt_.path() / name);
            badArt_.write(name, "<plist><dict><key>frames");
        }
        for (const char* name : missing) fs::remove(badArt_.path() / name);
        startHarness(badArt_.path().string());
    }

    // The room shown for the animal, after its first frame; `make` builds the scene where the test
    // knows the room only as a RoomLayer.
    template <class Room>
    Room* enter(int animal, engine::Scene* (*make)() = &Room::scene) {
        char_selected = animal;
        AISNavigation::presentView(make());
        harness().step();
        return running<Room>();
    }
    template <class Layer>
    Layer* running() const {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        if (!scene) return nullptr;
        for (engine::Node* child : scene->getChildren())
            if (auto* layer = dynamic_cast<Layer*>(child)) return layer;
        return nullptr;
    }

    // Window points (320 x 480) to the design space the harness takes (768 x 1024).
    static engine::Vec2 design(engine::Vec2 window) {
        const engine::Size win = engine::Director::getInstance()->getWinSize();
        return {window.x * 768 / win.width, window.y * 1024 / win.height};
    }
    // Where a node's position lies, in window points.
    static engine::Vec2 windowPoint(const engine::Node* node) { return windowPosition(node); }

    // A frame button's window point: its design offset from the window centre.
    static engine::Vec2 frameButton(engine::Vec2 offset, const RoomLayer* room) {
        const DesignSpace& space = room->designSpace();
        return {space.window.width / 2 + offset.x * space.scaleX,
                space.window.height / 2 + offset.y * space.scaleY};
    }

    static bool onScreen(const engine::Node* node) {
        const engine::Vec2 at = windowPoint(node);
        const engine::Size win = engine::Director::getInstance()->getWinSize();
        return at.x >= 0 && at.x <= win.width && at.y >= 0 && at.y <= win.height;
    }
    std::vector<std::string> audio() { return harness().events().lines("audio"); }
    // Effects of that file started since the last clear.
    int effectCount(const std::string& file) {
        int n = 0;
        for (const std::string& line : audio())
            if (line.rfind("audio\teffect\t" + file + "\t", 0) == 0) ++n;
        return n;
    }
    // Log lines holding the text since the last clear.
    int logCount(const std::string& text) {
        int n = 0;
        for (const std::string& line : harness().events().lines("log"))
            if (line.find(text) != std::string::npos) ++n;
        return n;
    }
    // The idle timer's next expression starts `seconds` from now, to within a tenth of a second, and
    // none before.
    void expectNextExpressionIn(float seconds) {
        harness().events().clear();
        harness().advance(seconds - 0.1f);
        EXPECT_EQ(logCount("charter expresstion==="), 0);
        harness().advance(0.2f);
        EXPECT_EQ(logCount("charter expresstion==="), 1);
    }
    // Log lines that are exactly the text since the last clear.
    int logLinesEqual(const std::string& text) {
        int n = 0;
        for (const std::string& line : harness().events().lines("log"))
            if (line == "log\t" + text) ++n;
        return n;
    }

    // Each a frame; `finger` 1 is a second finger on the screen.
    void down(engine::Vec2 window, int finger = 0) {
        harness().touchDown(design(window).x, design(window).y, finger);
        harness().step();
    }
    void move(engine::Vec2 window, int finger = 0) {
        harness().touchMove(design(window).x, design(window).y, finger);
        harness().step();
    }
    void up(engine::Vec2 window, int finger = 0) {
        harness().touchUp(design(window).x, design(window).y, finger);
        harness().step();
    }
    // The system takes the finger away (a call coming in, say) where it stands.
    void cancel(engine::Vec2 window) {
        const engine::Vec2 at = harness().toFramePixels(design(window).x, design(window).y);
        const int id = 0;
        engine::host_input::touchesCancel(&id, &at.x, &at.y, 1);
        harness().step();
    }
    void tapAt(engine::Vec2 window) {
        down(window);
        up(window);
    }
    void tapOn(const engine::Node* node) { tapAt(windowPoint(node)); }

    // A finger down at the first point that moves through the others, one frame a step of at most
    // `step` window points, and stays down.
    void moveAlong(const std::vector<engine::Vec2>& points, float step = 4) {
        for (std::size_t i = 1; i < points.size(); ++i) {
            const engine::Vec2 from = points[i - 1], to = points[i];
            const float length = std::hypot(to.x - from.x, to.y - from.y);
            const int steps = std::max(1, static_cast<int>(std::ceil(length / step)));
            for (int s = 1; s <= steps; ++s) {
                const float t = static_cast<float>(s) / static_cast<float>(steps);
                move({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
            }
        }
    }
    // The finger rubs on the spot: a move every frame, that many, `by` points right and left of it in
    // turn.
    void rub(engine::Vec2 at, int moves, float by = 1) {
        for (int i = 0; i < moves; ++i) move({at.x + (i % 2 == 0 ? by : -by), at.y});
    }
    // Down at `from` (a tool button, say), then along the points, then up at the last one.
    void drag(engine::Vec2 from, const std::vector<engine::Vec2>& points, float step = 4) {
        down(from);
        std::vector<engine::Vec2> path{from};
        path.insert(path.end(), points.begin(), points.end());
        moveAlong(path, step);
        up(path.back());
    }

    // The marks whose position lies off the body's box or off the window, by picture.
    static std::vector<std::string> marksOffTheAnimal(const engine::Node* body,
                                                      const std::vector<const engine::Node*>& marks) {
        const engine::Rect box = windowBox(body);
        std::vector<std::string> off;
        for (const engine::Node* mark : marks)
            if (!box.containsPoint(windowPoint(mark)) || !onScreen(mark)) off.push_back(mark->imageName());
        return off;
    }

    test_support::TempFolder badArt_;
};

// One room's tests: the room entered last, and points on it planned through its design space.
template <class Room>
class RoomTestOf : public RoomFixture {
protected:
    Room* room = nullptr;

    Room* enterRoom(int animal) { return room = enter<Room>(animal); }

    float sx() const { return room->designSpace().scaleX; }
    float sy() const { return room->designSpace().scaleY; }
    engine::Vec2 buttonOf(int tool) const { return windowPoint(room->toolButton(tool)); }
    using RoomFixture::frameButton;
    engine::Vec2 frameButton(engine::Vec2 offset) const { return frameButton(offset, room); }
    // The finger point at which a tool's reach, centred that far from the finger in design units, is
    // centred on the node.
    engine::Vec2 fingerFor(const engine::Node* node, float reachCentreX, float reachCentreY) const {
        const engine::Vec2 at = windowPoint(node);
        return {at.x - reachCentreX * sx(), at.y - reachCentreY * sy()};
    }
    // The same for a reach placed around the finger.
    engine::Vec2 fingerFor(const engine::Node* node, Reach reach) const {
        return fingerFor(node, reach.dx + reach.width / 2, reach.dy + reach.height / 2);
    }
};

}  // namespace quillamore::testing
