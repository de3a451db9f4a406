/*
 * Checks how the director fits a 320 by 480 design into frames of other sizes, how it maps
 * touches, and how it changes scenes. Scene changes are asked for by calls such as replaceScene
 * and looked at after the next tick, so the tests alternate between requests and ticks. Scenes
 * that log their own life cycle show the order of exit, cleanup, freeing and entry. The director
 * is a single shared instance, destroyed after each test so that no stack or view setting carries
 * over.
 */
#include <engine/actions/DelayTime.h>
#include <engine/actions/Repeat.h>
#include <engine/base/Director.h>
#include <engine/base/Scheduler.h>
#include <engine/scene/Node.h>
#include <engine/scene/Scene.h>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60;

class DirectorTest : public ::testing::Test {
protected:
    // This runs before the fixture's members are destroyed, so scenes freed here can still write
    // to the log.
    void TearDown() override { Director::destroyInstance(); }
    // Set up anew for each test, as the fixture is, and so never left pointing at the instance
    // destroyed by the test before.
    Director* director = Director::getInstance();
    std::vector<std::string> log;  // outlives the scenes, which log while the director tears down
};

struct FitCase {
    float frameW, frameH, scale, offsetX, offsetY;
};

TEST_F(DirectorTest, NoBorderFitScalesUniformlyCentresAndCrops) {
    // The scale is the larger of the two ratios of frame to design. For 768 by 1024 these are 2.4
    // and 2.1333; at 2.4 the design is 1152 pixels high, 128 too many, and half of that hangs over
    // at each end, hence -64.
    const FitCase cases[] = {
        {640, 960, 2, 0, 0},        // exact
        {1080, 1920, 4, 0, -0},     // max(3.375, 4): taller frame, width cropped
        {768, 1024, 2.4f, 0, -64},  // max(2.4, 2.1333): height cropped
        {320, 480, 1, 0, 0},
    };
    for (const FitCase& c : cases) {
        director->setFrameSize(c.frameW, c.frameH);
        director->setDesignResolutionSize(320, 480);
        EXPECT_FLOAT_EQ(director->getViewScale(), c.scale) << c.frameW << "x" << c.frameH;
        EXPECT_EQ(director->getWinSize(), Size(320, 480));
        const Vec2 offset = director->getViewOffset();
        EXPECT_NEAR(offset.y, c.offsetY, 1e-3f);
        // The design centre is the frame centre whatever the crop.
        const Vec2 centre = director->convertToGL(Vec2(c.frameW / 2, c.frameH / 2));
        // For 768 by 1024 the centre is pixel 384,512, which gives 384 / 2.4 = 160 and (512 + 64)
        // / 2.4 = 240.
        EXPECT_NEAR(centre.x, 160, 1e-3f);
        EXPECT_NEAR(centre.y, 240, 1e-3f);
    }
}

TEST_F(DirectorTest, TouchPointsMapFromTopLeftPixelsToBottomLeftPoints) {
    // No design size is set here: the new director already uses 320 by 480, so the scale is 2.
    director->setFrameSize(640, 960);
    EXPECT_EQ(director->convertToGL(Vec2(0, 0)), Vec2(0, 480));
    EXPECT_EQ(director->convertToGL(Vec2(640, 960)), Vec2(320, 0));
    // The point goes to 61.5,252 and back, so the two conversions must undo each other, the flip
    // of y included.
    const Vec2 back = director->convertToFrame(director->convertToGL(Vec2(123, 456)));
    EXPECT_NEAR(back.x, 123, 1e-3f);
    EXPECT_NEAR(back.y, 456, 1e-3f);
    director->setFrameSize(1080, 1920);
    // A 1080-wide frame at scale 4 shows 270 of the 320 points: 25 are cropped on each side.
    EXPECT_NEAR(director->convertToGL(Vec2(0, 0)).x, 25, 1e-3f);
    // The visible area must start where a touch at the frame's edge lands, or things placed at its
    // corner would be off the screen.
    EXPECT_NEAR(director->getVisibleRect().origin.x, 25, 1e-3f);
}

// A scene that logs the stages of its life. Each override calls the base first, so an entry means
// that the base's work for that stage is already done.
class Tracked : public Scene {
public:
    // The scene is returned autoreleased, so it must be given to the director, or held in another
    // way, before the pool drains. The log is set after construction because the object is made
    // without arguments.
    static Tracked* make(std::vector<std::string>* log, const char* name) {
        auto* s = createAutoreleased<Tracked>();
        s->log_ = log;
        s->name_ = name;
        return s;
    }
    ~Tracked() override {
        // log_ is null until make has set it, and the destructor is the one place here that allows
        // for that.
        if (log_) log_->push_back(name_ + " freed");
    }
    void onEnter() override {
        Scene::onEnter();
        log_->push_back(name_ + " enter");
    }
    void onExit() override {
        Scene::onExit();
        log_->push_back(name_ + " exit");
    }
    void cleanup() override {
        Scene::cleanup();
        log_->push_back(name_ + " cleanup");
    }

private:
    std::vector<std::string>* log_ = nullptr;
    std::string name_;
};

TEST_F(DirectorTest, ReplacedSceneIsTornDownBeforeTheNewOneRunsAFrame) {
    director->runWithScene(Tracked::make(&log, "a"));
    director->tick(kFrame);
    Tracked* b = Tracked::make(&log, "b");
    int bFrames = 0;
    // Scheduled before b runs; the timer must wait until b has entered.
    b->schedule(
        [&](float) {
            ++bFrames;
            log.push_back("b frame");
        },
        "count", 0, Scheduler::kRepeatForever, 0);
    director->replaceScene(b);
    // The change has only been asked for, and until the tick there must still be a running scene
    // that can be used.
    EXPECT_EQ(director->getRunningScene()->getChildrenCount(), 0u);
    director->tick(kFrame);
    // The old scene is freed before the new one enters, so the two need not hold their resources
    // at the same time. The new scene gets its first frame within the same tick.
    EXPECT_EQ(log,
              (std::vector<std::string>{"a enter", "a exit", "a cleanup", "a freed", "b enter", "b frame"}));
    EXPECT_EQ(director->getRunningScene(), b);
}

TEST_F(DirectorTest, PushPopAndPopToRootKeepTheStackBalanced) {
    Tracked* root = Tracked::make(&log, "root");
    director->runWithScene(root);
    director->tick(kFrame);
    director->pushScene(Tracked::make(&log, "one"));
    director->tick(kFrame);
    director->pushScene(Tracked::make(&log, "two"));
    director->tick(kFrame);
    EXPECT_EQ(director->getSceneCount(), 3u);
    // The stack is root, one, two; this takes off two and leaves 2 scenes. Pushing three makes it
    // 3 again, and popToRootScene then drops three and one together.
    director->popScene();
    director->tick(kFrame);
    EXPECT_EQ(director->getRunningScene()->getChildrenCount(), 0u);
    EXPECT_EQ(director->getSceneCount(), 2u);
    director->pushScene(Tracked::make(&log, "three"));
    director->tick(kFrame);
    director->popToRootScene();
    director->tick(kFrame);
    EXPECT_EQ(director->getRunningScene(), root);
    EXPECT_EQ(director->getSceneCount(), 1u);
    // Only the fact that each scene was freed is checked here, not the order among them.
    for (const char* freed : {"one freed", "two freed", "three freed"})
        EXPECT_NE(std::find(log.begin(), log.end(), freed), log.end()) << freed;
    // As the last entry, this also shows that the popped scenes were gone before the root entered
    // again.
    EXPECT_EQ(log.back(), "root enter");
    // Ending the director frees the last scene at once, without another tick.
    director->end();
    EXPECT_TRUE(director->isEnded());
    EXPECT_EQ(director->getRunningScene(), nullptr);
    EXPECT_EQ(log.back(), "root freed");
}

// Two scene changes asked for in one frame (a button's and a shake's, say): exactly the scenes gone for
// good are torn down, one that never ran among them, and a scene still on the stack keeps its timers.
// Each scene runs an action, which holds it until it is torn down.
TEST_F(DirectorTest, TwoSceneChangesInOneFrameTearDownExactlyTheScenesThatAreGone) {
    // The log holds the entries expected from the change and the one tick after it, not those from
    // setting up.
    struct Case {
        const char* name;
        void (*change)(Director*, Scene* b, Scene* c);
        std::vector<std::string> log;
        const char* running;
        std::size_t stack;
    };
    // In the first case b never ran, so it gets a cleanup but no enter or exit, while a exits
    // without cleanup because it stays under c. In the second b stays on the stack under c,
    // unentered, and logs nothing. In the third a never stops running, so it has no entries at
    // all.
    const Case cases[] = {
        {"push, then replace the pushed one",
         [](Director* d, Scene* b, Scene* c) { d->pushScene(b), d->replaceScene(c); },
         {"b cleanup", "a exit", "c enter", "b freed"},
         "c",
         2},
        {"replace, then push over the new one",
         [](Director* d, Scene* b, Scene* c) { d->replaceScene(b), d->pushScene(c); },
         {"a exit", "a cleanup", "a freed", "c enter"},
         "c",
         2},
        {"push, then pop",
         [](Director* d, Scene* b, Scene*) { d->pushScene(b), d->popScene(); },
         {"b cleanup", "b freed"},
         "a",
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops what the scenes of the case before logged when their director was destroyed.
        log.clear();
        Tracked* a = Tracked::make(&log, "a");
        director->runWithScene(a);
        int aFrames = 0;
        a->schedule([&](float) { ++aFrames; }, "count", 0, Scheduler::kRepeatForever, 0);
        // Lets a enter and run one frame, so that the change meets a running scene.
        director->tick(kFrame);
        Tracked* b = Tracked::make(&log, "b");
        Tracked* next = Tracked::make(&log, "c");
        // Only addresses are looked up later, so a scene that has been freed by then is not
        // touched.
        std::map<Scene*, std::string> names = {{a, "a"}, {b, "b"}, {next, "c"}};
        for (Scene* scene : {static_cast<Scene*>(a), static_cast<Scene*>(b), static_cast<Scene*>(next)})
            scene->runAction(RepeatForever::create(DelayTime::create(1)));
        log.clear();
        c.change(director, b, next);
        director->tick(kFrame);
        EXPECT_EQ(log, c.log);
        EXPECT_EQ(names[director->getRunningScene()], c.running);
        EXPECT_EQ(director->getSceneCount(), c.stack);
        // One frame before the change and one after it make 2, so a kept its timer through the
        // push and the pop.
        if (std::string(c.running) == "a") {
            EXPECT_EQ(aFrames, 2);
        }
        // Done inside the loop so that the next case starts with an empty stack, and while
        // aFrames, which a's timer refers to, still exists.
        Director::destroyInstance();
        director = Director::getInstance();
    }
}

TEST_F(DirectorTest, PauseStopsTimeAndStopAnimationStopsTheLoop) {
    Scene* scene = Scene::create();
    director->runWithScene(scene);
    int fires = 0;
    scene->schedule([&](float) { ++fires; }, "t", 0, Scheduler::kRepeatForever, 0);
    director->tick(kFrame);
    EXPECT_EQ(fires, 1);
    director->pause();
    director->tick(kFrame);
    EXPECT_EQ(fires, 1);
    // Resumed first, so that only the stopped animation can explain why the count stays at 1.
    director->resume();
    director->stopAnimation();
    director->tick(kFrame);
    EXPECT_EQ(fires, 1);
    // One tick adds one call: those missed while stopped are not made up.
    director->startAnimation();
    director->tick(kFrame);
    EXPECT_EQ(fires, 2);
}

TEST_F(DirectorTest, SceneChangeHandlerSeesEveryNewRunningScene) {
    std::vector<Scene*> seen;
    // Set before the first scene, since the handler must be told of that one as well as of later
    // changes.
    director->setSceneChangedHandler([&](Scene* s) { seen.push_back(s); });
    Scene* a = Scene::create();
    director->runWithScene(a);
    director->tick(kFrame);
    Scene* b = Scene::create();
    director->replaceScene(b);
    director->tick(kFrame);
    EXPECT_EQ(seen, (std::vector<Scene*>{a, b}));
    // Without children the scene gives its own class name; once it has a child, it gives the
    // child's.
    EXPECT_EQ(b->layerClassName(), "Scene");
    Node* layer = Node::create();
    b->addChild(layer);
    EXPECT_EQ(b->layerClassName(), "Node");
}

}  // namespace
}  // namespace engine
