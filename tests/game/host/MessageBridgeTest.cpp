/*
 * Follows a JSON text from MessageBridge::receive() to the handler it names. A test registers a
 * selector for a layer, sends a text, perhaps from another thread, and steps the harness, because
 * handlers run on the engine thread in the next frame. What arrives is collected in lists, and a
 * message that cannot be delivered must leave one log line instead. Registrations are static and
 * so outlast a test unless removed; they do not keep their layer alive, and they lapse once its
 * scene has been left.
 */
#include "app/MessageBridge.h"

#include <engine/base/Director.h>
#include <engine/scene/Layer.h>
#include <engine/scene/Scene.h>
#include <engine/testing/Harness.h>

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace quillamore {
namespace {

// The group never appears in a message; it only lets registrations be removed together. Messages
// are matched by the selector's name, and its case counts.
constexpr const char* kGroup = "HelloWorldSelectors";
constexpr const char* kSelector = "ChangeLabelSelector";
const std::string kMessage = R"({"calling_method_name":"ChangeLabelSelector"})";

// A layer that says when it is freed, so a test can tell that no registration kept it alive.
class ProbeLayer : public engine::Layer {
public:
    // The flag behind freed is written by the destructor, so it must outlive the layer; null means
    // that nobody asks.
    static ProbeLayer* create(bool* freed = nullptr) {
        ProbeLayer* layer = engine::createAutoreleased<ProbeLayer>();
        layer->freed_ = freed;
        return layer;
    }
    void onMessage(const std::string& params) { received.push_back(params); }
    std::vector<std::string> received;

protected:
    ProbeLayer() = default;
    ~ProbeLayer() override {
        if (freed_) *freed_ = true;
    }
    // createAutoreleased() builds the layer itself and needs this to reach the protected
    // constructor.
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    bool* freed_ = nullptr;
};

// What a handler saw when it ran. Frame and thread are taken inside the call, so a test can tell
// when and where it happened.
struct Delivery {
    engine::Node* target;
    std::string params;
    unsigned long frame;
    std::thread::id thread;
};

class MessageBridgeTest : public ::testing::Test {
protected:
    void TearDown() override { MessageBridge::removeAll(); }

    // A new running scene holding one fresh layer.
    ProbeLayer* runScene(bool* freed = nullptr) {
        engine::Scene* scene = engine::Scene::create();
        ProbeLayer* layer = ProbeLayer::create(freed);
        scene->addChild(layer);
        engine::Director* director = engine::Director::getInstance();
        // The first scene has to be started, later ones replace the running one. The step
        // afterwards makes the change take effect, so the layer is on a running scene when the
        // caller gets it. The scene keeps the layer alive, not the returned pointer.
        if (director->getRunningScene()) {
            director->replaceScene(scene);
        } else {
            director->runWithScene(scene);
        }
        harness.step();
        return layer;
    }

    // The handler keeps a reference to the list, so the list must last as long as a frame may
    // still run that handler.
    MessageBridge::Handler recorder(std::vector<Delivery>& into) {
        return [&into](engine::Node* target, const std::string& params) {
            into.push_back({target, params, engine::Director::getInstance()->getFrameCount(),
                            std::this_thread::get_id()});
        };
    }

    std::vector<std::string> logLines() { return harness.events().lines("log"); }

    engine::Harness harness;
    std::vector<Delivery> deliveries;
};

TEST_F(MessageBridgeTest, AMessageRunsItsSelectorInTheNextFrameWithItsParams) {
    struct Case {
        std::string json;
        std::string params;
    };
    // The handler always gets text: a string arrives without its quotes, an object or number as
    // its JSON text, and null or a missing field as an empty string. The last case shows that the
    // order of the fields does not matter.
    const Case cases[] = {
        {kMessage, ""},
        {R"({"calling_method_name":"ChangeLabelSelector","calling_method_params":"lang=fr"})", "lang=fr"},
        {R"({"calling_method_name":"ChangeLabelSelector","calling_method_params":{"a":[1,2]}})",
         R"({"a":[1,2]})"},
        {R"({"calling_method_name":"ChangeLabelSelector","calling_method_params":null})", ""},
        {R"({"calling_method_params":7,"calling_method_name":"ChangeLabelSelector"})", "7"},
    };
    ProbeLayer* layer = runScene();
    MessageBridge::registerSelector(kGroup, kSelector, layer, recorder(deliveries));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        deliveries.clear();
        MessageBridge::receive(c.json.c_str());
        EXPECT_TRUE(deliveries.empty()) << "ran before the next frame";
        // Read before the step, this is the number the handler must see while that frame runs.
        const unsigned long nextFrame = engine::Director::getInstance()->getFrameCount();
        harness.step();
        ASSERT_EQ(deliveries.size(), 1u);
        EXPECT_EQ(deliveries[0].target, layer);
        EXPECT_EQ(deliveries[0].params, c.params);
        EXPECT_EQ(deliveries[0].frame, nextFrame);
        // Two further frames would show a message that stayed queued after it was handled.
        harness.step(2);
        EXPECT_EQ(deliveries.size(), 1u) << "ran more than once";
    }
}

TEST_F(MessageBridgeTest, AMessageFromAnotherThreadRunsInTheNextFrameOnTheEngineThread) {
    ProbeLayer* layer = runScene();
    MessageBridge::registerSelector(kGroup, kSelector, layer, recorder(deliveries));
    std::thread host([] {
        for (int i = 0; i < 3; ++i) MessageBridge::receive(kMessage.c_str());
    });
    // Joining first means that all three messages have been sent, so the empty list shows that the
    // sending thread ran no handler itself.
    host.join();
    EXPECT_TRUE(deliveries.empty());
    harness.step();
    // Three equal messages give three calls; they are not merged into one.
    ASSERT_EQ(deliveries.size(), 3u);
    for (const Delivery& d : deliveries) EXPECT_EQ(d.thread, std::this_thread::get_id());
}

TEST_F(MessageBridgeTest, AHostThreadSendingWhileTheEngineStartsAndRunsLosesNothing) {
    // The host's UI thread may send before the engine thread has created the director, and goes on
    // sending while frames run: each message is either dropped with its log line or handled once.
    // (Reading the director while it is being created shows as a race under ThreadSanitizer.)
    engine::Director::destroyInstance();
    harness.events().clear();
    constexpr int kMessages = 400;
    std::thread host([] {
        for (int i = 0; i < kMessages; ++i) MessageBridge::receive(kMessage.c_str());
    });
    ProbeLayer* layer = runScene();
    MessageBridge::registerSelector(kGroup, kSelector, layer, recorder(deliveries));
    for (int frame = 0; frame < 100; ++frame) harness.step();
    host.join();
    // Messages sent after the last of the hundred frames are still waiting, so they need a frame
    // after the join.
    harness.step(2);

    std::size_t dropped = 0;
    for (const std::string& line : logLines())
        if (line.starts_with("log\tMessageBridge: dropped")) ++dropped;
    // If 130 messages were dropped, for example, exactly 270 must have been handled: fewer means a
    // silent loss, more means one ran twice.
    EXPECT_EQ(deliveries.size() + dropped, static_cast<std::size_t>(kMessages));
    for (const Delivery& d : deliveries) EXPECT_EQ(d.thread, std::this_thread::get_id());
}

TEST_F(MessageBridgeTest, RemovingTheGroupReplacesTheRegistration) {
    ProbeLayer* layer = runScene();
    ProbeLayer* other = ProbeLayer::create();
    layer->addChild(other);
    std::vector<Delivery> first;
    MessageBridge::registerSelector(kGroup, kSelector, layer, recorder(first));
    MessageBridge::registerSelector("OtherGroup", "OtherSelector", layer, recorder(first));

    MessageBridge::removeGroup(kGroup);
    // Uses the member function form: the handler is called on the target itself. The count of two
    // below is this registration plus the one in OtherGroup, which removeGroup() must leave alone.
    MessageBridge::registerSelector(kGroup, kSelector, other, &ProbeLayer::onMessage);
    EXPECT_EQ(MessageBridge::registrationCount(), 2u);

    MessageBridge::receive(R"({"calling_method_name":"ChangeLabelSelector","calling_method_params":"x"})");
    harness.step();
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(other->received, std::vector<std::string>{"x"});
}

TEST_F(MessageBridgeTest, OfTwoRegistrationsOfOneNameTheFirstRunsUntilItGoes) {
    ProbeLayer* layer = runScene();
    std::vector<Delivery> first, second;
    MessageBridge::registerSelector("A", kSelector, layer, recorder(first));
    MessageBridge::registerSelector("B", kSelector, layer, recorder(second));
    MessageBridge::receive(kMessage.c_str());
    harness.step();
    // Takes the layer's registrations out of both groups at once. After B registers again,
    // removing the now empty group A must not touch it, so the second message reaches second.
    MessageBridge::removeTarget(layer);
    EXPECT_EQ(MessageBridge::registrationCount(), 0u);
    MessageBridge::registerSelector("B", kSelector, layer, recorder(second));
    MessageBridge::removeGroup("A");
    MessageBridge::receive(kMessage.c_str());
    harness.step();
    EXPECT_EQ(first.size(), 1u);
    EXPECT_EQ(second.size(), 1u);
}

TEST_F(MessageBridgeTest, BadInputIsLoggedOnceAndDropped) {
    // Well formed and naming a registered selector, so its size alone can be the reason for
    // dropping it.
    const std::string oversized =
        R"({"calling_method_name":"ChangeLabelSelector","calling_method_params":")" +
        std::string(70 * 1024, 'x') + "\"}";
    struct Case {
        const char* name;
        std::string json;
    };
    const Case cases[] = {
        {"not JSON", "calling ChangeLabelSelector"},
        {"cut short", R"({"calling_method_name":"ChangeLab)"},
        {"an array", R"(["calling_method_name","ChangeLabelSelector"])"},
        {"a bare string", R"("ChangeLabelSelector")"},
        {"no name", R"({"calling_method_params":"x"})"},
        {"a number as name", R"({"calling_method_name":42})"},
        {"an unknown selector", R"({"calling_method_name":"changelabelselector"})"},
        {"a control character in the name", "{\"calling_method_name\":\"Bad\\nName\"}"},
        {"70 KiB", oversized},
    };
    ProbeLayer* layer = runScene();
    MessageBridge::registerSelector(kGroup, kSelector, layer, recorder(deliveries));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        harness.events().clear();
        MessageBridge::receive(c.json.c_str());
        // Stepping also catches a log line written, or a handler run, only when the message is
        // taken up in a frame.
        harness.step(2);
        const auto lines = logLines();
        ASSERT_EQ(lines.size(), 1u);
        // The escaped newline in the "Bad\nName" case turns into a real one when the JSON is
        // parsed; copied as it is, it would split the log line in two.
        EXPECT_EQ(lines[0].find('\n'), std::string::npos);
        EXPECT_NE(lines[0].find("MessageBridge"), std::string::npos) << lines[0];
        EXPECT_TRUE(deliveries.empty());
    }
    harness.events().clear();
    MessageBridge::receive(nullptr);
    // No step is needed here: receive() logs the null text itself.
    EXPECT_EQ(logLines().size(), 1u);
    // The bridge still works afterwards.
    MessageBridge::receive(kMessage.c_str());
    harness.step();
    EXPECT_EQ(deliveries.size(), 1u);
}

TEST_F(MessageBridgeTest, AQuotedNameIsShortenedBetweenCharacters) {
    // The log goes into the UTF-8 trace: shortening must not cut a character in two.
    runScene();
    // The two bytes of the next character are the 80th and 81st of the name, so a cut after 80
    // bytes would split it. The shortened name must end after the 79 letters.
    const std::string head(79, 'n');
    const std::string json = R"({"calling_method_name":")" + head + "\xc3\xa9tail\"}";
    MessageBridge::receive(json.c_str());
    harness.step();
    const auto lines = logLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(head + "...\""), std::string::npos) << lines[0];
}

TEST_F(MessageBridgeTest, ATextOfExactlyTheLimitIsAccepted) {
    const std::string head = R"({"calling_method_name":"ChangeLabelSelector","calling_method_params":")";
    // The 2 leaves room for the closing quote and brace, which brings the text to the limit
    // exactly.
    std::string json = head + std::string(MessageBridge::kMaxMessageBytes - head.size() - 2, 'x') + "\"}";
    ASSERT_EQ(json.size(), MessageBridge::kMaxMessageBytes);
    ProbeLayer* layer = runScene();
    MessageBridge::registerSelector(kGroup, kSelector, layer, recorder(deliveries));
    MessageBridge::receive(json.c_str());
    // A trailing space keeps the JSON valid and makes it one byte too long, so only the first text
    // may be delivered.
    json += ' ';
    MessageBridge::receive(json.c_str());
    harness.step();
    EXPECT_EQ(deliveries.size(), 1u);
}

TEST_F(MessageBridgeTest, AMessageForASceneAlreadyLeftDoesNothingAndItsRegistrationIsGone) {
    // The layer can be freed along with its scene, be kept alive by another owner though its scene
    // is gone, or sit in a scene that was replaced before it ever ran. The message must not be
    // handled in any of them.
    enum class Leaving { FreedWithItsScene, HeldElsewhere, ReplacedBeforeItRan };
    for (const Leaving leaving :
         {Leaving::FreedWithItsScene, Leaving::HeldElsewhere, Leaving::ReplacedBeforeItRan}) {
        SCOPED_TRACE(static_cast<int>(leaving));
        // Declared before holder, so at the end of a round holder lets the layer go first and the
        // destructor still finds the flag in place.
        bool freed = false;
        engine::RefPtr<ProbeLayer> holder;
        if (leaving == Leaving::ReplacedBeforeItRan) {
            engine::Scene* scene = engine::Scene::create();
            ProbeLayer* layer = ProbeLayer::create(&freed);
            scene->addChild(layer);
            MessageBridge::registerSelector(kGroup, kSelector, layer, recorder(deliveries));
            // No frame is stepped after this, so runScene() below replaces the scene while it is
            // still waiting.
            engine::Director::getInstance()->replaceScene(scene);
        } else {
            ProbeLayer* layer = runScene(&freed);
            if (leaving == Leaving::HeldElsewhere) holder.reset(layer);
            MessageBridge::registerSelector(kGroup, kSelector, layer, recorder(deliveries));
        }
        runScene();  // a scene that registers nothing, like the main menu

        harness.events().clear();
        MessageBridge::receive(kMessage.c_str());
        harness.step(2);
        EXPECT_TRUE(deliveries.empty());
        EXPECT_EQ(MessageBridge::registrationCount(), 0u);
        EXPECT_EQ(logLines().size(), 1u);
        // Only the holder may keep the layer alive; in the other two cases it must be gone
        // although it was registered.
        EXPECT_EQ(freed, leaving != Leaving::HeldElsewhere) << "the registration kept the layer alive";
    }
}

TEST_F(MessageBridgeTest, ASceneBuiltByTheHandlerRegistersAndTakesTheNextMessage) {
    // As the game does it: each screen's handler builds the next screen, whose layer registers while
    // its scene is still waiting to run.
    std::vector<engine::Node*> handledBy;
    // Declared before it is assigned, so the lambda can capture goBack by reference and register
    // it again for the next layer.
    std::function<void(engine::Node*, const std::string&)> goBack;
    goBack = [&](engine::Node* target, const std::string&) {
        handledBy.push_back(target);
        engine::Scene* scene = engine::Scene::create();
        ProbeLayer* layer = ProbeLayer::create();
        scene->addChild(layer);
        // Removes the very registration whose handler is running, before the new layer takes its
        // place; that is why just one is left at the end.
        MessageBridge::removeGroup(kGroup);
        MessageBridge::registerSelector(kGroup, kSelector, layer, goBack);
        engine::Director::getInstance()->replaceScene(scene);
    };
    ProbeLayer* first = runScene();
    MessageBridge::registerSelector(kGroup, kSelector, first, goBack);
    for (int i = 0; i < 3; ++i) {
        MessageBridge::receive(kMessage.c_str());
        harness.step();
    }
    ASSERT_EQ(handledBy.size(), 3u);
    EXPECT_EQ(handledBy[0], first);
    // Each new layer is created while the handled one is still alive, so neighbours cannot share
    // an address.
    EXPECT_NE(handledBy[1], handledBy[0]);
    EXPECT_NE(handledBy[2], handledBy[1]);
    EXPECT_EQ(MessageBridge::registrationCount(), 1u);
}

TEST_F(MessageBridgeTest, AMessageWithoutAnEngineIsLoggedAndDropped) {
    engine::Director::destroyInstance();
    harness.events().clear();
    MessageBridge::receive(kMessage.c_str());
    // The line is there without a step, so receive() must notice the missing director itself.
    EXPECT_EQ(logLines().size(), 1u);
}

}  // namespace
}  // namespace quillamore
