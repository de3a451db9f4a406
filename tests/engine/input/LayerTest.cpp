/*
 * Tests when a layer receives touches, the back key and accelerometer readings, and in what order
 * layers hear a touch. Input goes to the dispatchers, and recording layers keep a log that the
 * tests compare. A layer has to be both enabled and in the running scene to hear anything, so the
 * tests change those two states and send again. The last two remove a layer from within a touch
 * handler, with the autorelease pool drained first so that removal drops the last lasting
 * reference.
 */
#include "InputTestSupport.h"

#include <engine/scene/Node.h>

namespace engine::testing {
namespace {

using Log = std::vector<std::string>;

class LayerTest : public InputTest {};

TEST_F(LayerTest, SitsAtTheOriginCoveringTheWindowAndScalesAboutItsCentre) {
    Layer* layer = Layer::create();
    EXPECT_EQ(layer->getContentSize(), Size(320, 480));
    EXPECT_EQ(layer->getPosition(), Vec2(0, 0));
    EXPECT_EQ(layer->convertToWorldSpace(Vec2(0, 0)), Vec2(0, 0));
    layer->setScale(2);
    EXPECT_EQ(layer->convertToWorldSpace(Vec2(160, 240)), Vec2(160, 240));
    // Scaling keeps (160, 240) fixed, so the corner lands at 160 + (0 - 160) x 2 = -160 and 240 +
    // (0 - 240) x 2 = -240.
    EXPECT_EQ(layer->convertToWorldSpace(Vec2(0, 0)), Vec2(-160, -240));
    EXPECT_STREQ(layer->typeName(), "Layer");
}

// Each kind of input: how to switch it on, how to send it, and what the layer logs.
struct InputKind {
    const char* name;
    std::function<void(Layer*, bool)> enable;
    std::function<void(Director*)> send;
    const char* logged;
};

const InputKind kInputKinds[] = {
    {"touch", [](Layer* l, bool on) { l->setTouchEnabled(on); },
     [](Director* d) {
         d->touchDispatcher().touchesBegan({{0, {10, 10}}});
         // Ends the touch too, so that id 0 is not still active when the next send begins it.
         d->touchDispatcher().touchesEnded({{0, {10, 10}}});
     },
     "began 0"},
    {"back key", [](Layer* l, bool on) { l->setKeypadEnabled(on); },
     [](Director* d) { d->keypadDispatcher().dispatchBack(); }, "back"},
    {"accelerometer", [](Layer* l, bool on) { l->setAccelerometerEnabled(on); },
     [](Director* d) {
         d->accelerometerDispatcher().dispatch({3, 3, 3, 0});
     },
     "accel"},
};

TEST_F(LayerTest, InputArrivesOnlyWhileRunningAndEnabled) {
    for (const InputKind& kind : kInputKinds) {
        SCOPED_TRACE(kind.name);
        // Holds the layer through its removal from the scene, because its log is read afterwards.
        RefPtr<RecordingLayer> layer(RecordingLayer::create());
        const auto received = [&] {
            // Cleared first, so that an entry from an earlier send cannot count as received.
            layer->log.clear();
            kind.send(director);
            return std::find(layer->log.begin(), layer->log.end(), kind.logged) != layer->log.end();
        };

        kind.enable(layer.get(), true);
        EXPECT_FALSE(received()) << "enabled but not in the scene";
        scene->addChild(layer.get());
        EXPECT_TRUE(received()) << "entered while enabled";
        kind.enable(layer.get(), false);
        EXPECT_FALSE(received()) << "disabled while running";
        kind.enable(layer.get(), true);
        EXPECT_TRUE(received()) << "enabled while running";
        layer->removeFromParent();
        EXPECT_FALSE(received()) << "left the scene";
    }
}

TEST_F(LayerTest, ALayerOfAReplacedSceneHearsNothingMore) {
    RefPtr<RecordingLayer> layer(RecordingLayer::create());  // outlives its scene
    layer->setTouchEnabled(true);
    layer->setKeypadEnabled(true);
    scene->addChild(layer.get());
    director->replaceScene(Scene::create());
    director->tick(kFrame);

    tap(Vec2(5, 5));
    director->keypadDispatcher().dispatchBack();
    EXPECT_TRUE(layer->log.empty());
}

TEST_F(LayerTest, OneByOneModeUsesPriorityAndSwallowing) {
    RecordingLayer* low = RecordingLayer::create();
    RecordingLayer* high = RecordingLayer::create();
    for (RecordingLayer* layer : {low, high}) {
        layer->setTouchMode(Layer::TouchMode::OneByOne);
        layer->setTouchEnabled(true);
        scene->addChild(layer);
    }
    // Set after the layers entered the scene, so both are already registered. The smaller number
    // hears a touch first.
    low->setTouchPriority(10);
    high->setTouchPriority(-10);

    tap(Vec2(1, 1));
    EXPECT_EQ(high->log, (Log{"began 0", "ended 0"}));
    EXPECT_TRUE(low->log.empty()) << "high claimed and swallowed";

    // Re-prioritised while running: the order follows at once.
    high->log.clear();
    // 20 is now behind low's 10, so low claims and swallows the next touch.
    high->setTouchPriority(20);
    tap(Vec2(1, 1));
    EXPECT_EQ(low->log, (Log{"began 0", "ended 0"}));
    EXPECT_TRUE(high->log.empty());

    // Not swallowing: both hear the touch they claim.
    low->log.clear();
    low->setSwallowsTouches(false);
    tap(Vec2(1, 1));
    EXPECT_EQ(low->log, (Log{"began 0", "ended 0"}));
    EXPECT_EQ(high->log, (Log{"began 0", "ended 0"}));
}

TEST_F(LayerTest, SwitchingTouchModeWhileRunningMovesTheRegistration) {
    RecordingLayer* layer = RecordingLayer::create();
    layer->setTouchEnabled(true);
    scene->addChild(layer);
    EXPECT_TRUE(touches().hasStandardDelegate(layer));
    layer->setTouchMode(Layer::TouchMode::OneByOne);
    EXPECT_FALSE(touches().hasStandardDelegate(layer));
    EXPECT_TRUE(touches().hasTargetedDelegate(layer));
    layer->removeFromParent();
    // Leaving the scene must empty the list the layer was moved to as well as the one it started
    // in.
    EXPECT_EQ(touches().targetedHandlerCount() + touches().standardHandlerCount(), 0u);
}

TEST_F(LayerTest, LayerDestroyedByAnotherHandlerMidDispatchIsNotCalled) {
    RecordingLayer* killer = RecordingLayer::create();
    killer->setTouchMode(Layer::TouchMode::OneByOne);
    // Unclaimed, the touch would go on to the victim if it were still registered.
    killer->claims = false;
    killer->setTouchPriority(-1);
    killer->setTouchEnabled(true);
    scene->addChild(killer);

    RecordingLayer* victim = RecordingLayer::create();
    victim->setTouchMode(Layer::TouchMode::OneByOne);
    victim->setTouchEnabled(true);
    scene->addChild(victim);
    // Drain the pool so the scene holds the only reference: removal frees the victim at once.
    AutoreleasePool::current().drain();
    ASSERT_EQ(victim->referenceCount(), 1u);

    bool victimGone = false;
    killer->onTouchBegan = [&] {
        victim->removeFromParent();
        // The victim must not be touched from here on, so the checks below read only the killer
        // and the dispatcher's count.
        victimGone = true;
    };
    down(Vec2(1, 1));
    EXPECT_TRUE(victimGone);
    EXPECT_EQ(killer->log, (Log{"began 0"}));
    EXPECT_EQ(touches().targetedHandlerCount(), 1u);
}

TEST_F(LayerTest, LayerRemovingItselfDuringItsOwnHandlerSurvivesTheCall) {
    RecordingLayer* layer = RecordingLayer::create();
    layer->setTouchMode(Layer::TouchMode::OneByOne);
    layer->setTouchEnabled(true);
    scene->addChild(layer);
    AutoreleasePool::current().drain();
    // With the pool drained, this drops the scene's reference while the layer's own touch method
    // is still running; the layer has to be kept alive until that returns.
    layer->onTouchBegan = [layer] { layer->removeFromParent(); };
    down(Vec2(1, 1));  // ASan reports any use after free here
    EXPECT_EQ(touches().targetedHandlerCount(), 0u);
}

}  // namespace
}  // namespace engine::testing
