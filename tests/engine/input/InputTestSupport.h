/*
 * Gives each test a running scene and turns points into touch calls on the director's dispatcher.
 * The layer writes the input it receives as lines of text, which a test can compare with an
 * expected list. The fixture destroys the shared director in TearDown, so no scene or registration
 * passes on to the next test. A fixture that overrides SetUp has to call this one before it uses
 * the scene.
 */
#pragma once
// Shared pieces of the input tests: a director set up per test and a layer that records its input.

#include <engine/base/AutoreleasePool.h>
#include <engine/base/Director.h>
#include <engine/input/AccelerometerDispatcher.h>
#include <engine/input/KeypadDispatcher.h>
#include <engine/input/Touch.h>
#include <engine/input/TouchDispatcher.h>
#include <engine/scene/Layer.h>
#include <engine/scene/Scene.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace engine::testing {

constexpr float kFrame = 1.0f / 60;

// Every input call as "phase ids" (sets) or "phase id" (one by one), "back", "menu", "accel".
class RecordingLayer : public Layer {
public:
    static RecordingLayer* create() { return createAutoreleased<RecordingLayer>(); }

    // A set holding one touch and a touch delivered singly give the same line, such as "began 0",
    // so the log does not tell the two ways apart.
    void touchesBegan(const std::vector<Touch*>& t) override { note("began", t); }
    void touchesMoved(const std::vector<Touch*>& t) override { note("moved", t); }
    void touchesEnded(const std::vector<Touch*>& t) override { note("ended", t); }
    void touchesCancelled(const std::vector<Touch*>& t) override { note("cancelled", t); }
    bool touchBegan(Touch* t) override {
        note("began", {t});
        // The call is logged before the callback runs, and claims is read after it, so a callback
        // may still change the answer for this very touch.
        if (onTouchBegan) onTouchBegan();
        return claims;
    }
    void touchMoved(Touch* t) override { note("moved", {t}); }
    void touchEnded(Touch* t) override { note("ended", {t}); }
    void touchCancelled(Touch* t) override { note("cancelled", {t}); }
    void keyBackClicked() override { log.push_back("back"); }
    void keyMenuClicked() override { log.push_back("menu"); }
    void didAccelerate(const Acceleration&) override { log.push_back("accel"); }

    std::vector<std::string> log;
    bool claims = true;
    std::function<void()> onTouchBegan;

private:
    void note(const char* phase, const std::vector<Touch*>& touches) {
        std::string line = phase;
        // Ids follow the order of the vector: touches 0 and 1 beginning together give "began 0 1".
        for (const Touch* touch : touches) {
            line += ' ';
            line += std::to_string(touch->getID());
        }
        log.push_back(line);
    }
};

// A running scene; input goes straight to the dispatchers in design points.
class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = Scene::create();
        director->runWithScene(scene);
        // The director has the scene before this first tick, so a test starts with the scene
        // already running.
        director->tick(kFrame);
    }
    void TearDown() override { Director::destroyInstance(); }

    TouchDispatcher& touches() { return director->touchDispatcher(); }
    // With the default id, down, move and up all speak of one finger; tests with several fingers
    // pass different ids.
    void down(Vec2 at, int id = 0) { touches().touchesBegan({{id, at}}); }
    void move(Vec2 at, int id = 0) { touches().touchesMoved({{id, at}}); }
    void up(Vec2 at, int id = 0) { touches().touchesEnded({{id, at}}); }
    void tap(Vec2 at) {
        down(at);
        up(at);
    }

    Director* director = Director::getInstance();
    Scene* scene = nullptr;
};

}  // namespace engine::testing
