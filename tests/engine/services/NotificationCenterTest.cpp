/*
 * Pins down how NotificationCenter identifies and calls observers: target and name together form
 * the key, a post reaches the observers of its name in the order they were added, and a callback
 * may change the list while a post is running. Callbacks append to heard, so the tests can compare
 * both who was called and in which order.
 */
#include <engine/services/NotificationCenter.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::NotificationCenter;
using engine::Ref;

namespace {

class Layer : public Ref {};

class NotificationCenterTest : public ::testing::Test {
protected:
    // Gives up the fixture's reference to each layer. This body runs before the members are
    // destroyed, so center still exists here.
    ~NotificationCenterTest() override {
        for (Layer* layer : layers) layer->release();
    }
    std::vector<Layer*> layers{new Layer(), new Layer(), new Layer()};
    NotificationCenter center;
    std::vector<std::string> heard;
};

}  // namespace

TEST_F(NotificationCenterTest, ObserversHearTheirNameOnlyWithTheObject) {
    Ref* received = nullptr;
    center.addObserver(
        layers[0], [&](Ref* object) { heard.push_back("a"), received = object; },
        engine::kEventComeToForeground);
    center.addObserver(
        layers[1], [&](Ref*) { heard.push_back("b"); }, "other");
    // layers[2] is the object sent along, not a target, so it needs no registration of its own.
    center.postNotification(engine::kEventComeToForeground, layers[2]);
    EXPECT_EQ(heard, std::vector<std::string>{"a"});
    EXPECT_EQ(received, layers[2]);
    center.postNotification("nobody listens");
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(NotificationCenterTest, ASecondObserverWithTheSameTargetAndNameIsIgnored) {
    center.addObserver(
        layers[0], [&](Ref*) { heard.push_back("first"); }, "n");
    center.addObserver(
        layers[0], [&](Ref*) { heard.push_back("second"); }, "n");
    center.addObserver(
        layers[0], [&](Ref*) { heard.push_back("other name"); }, "m");
    // The second call repeats target and name, so it is dropped and does not replace the first
    // callback. Name "m" makes a separate entry, hence 2.
    EXPECT_EQ(center.observerCount(), 2u);
    center.postNotification("n");
    EXPECT_EQ(heard, std::vector<std::string>{"first"});
}

TEST_F(NotificationCenterTest, RemovingByNameOrByTarget) {
    for (Layer* layer : layers) {
        center.addObserver(
            layer, [](Ref*) {}, "n");
        center.addObserver(
            layer, [](Ref*) {}, "m");
    }
    center.removeObserver(layers[0], "n");
    center.removeObserver(layers[0], "never added");
    // Three layers times two names make 6; one removal leaves 5, and the unknown name changes
    // nothing.
    EXPECT_EQ(center.observerCount(), 5u);
    EXPECT_EQ(center.removeAllObservers(layers[1]), 2);
    EXPECT_EQ(center.removeAllObservers(layers[1]), 0);
    EXPECT_EQ(center.observerCount(), 3u);
}

TEST_F(NotificationCenterTest, ObserversMayRemoveThemselvesOrOthersOrAddMoreDuringAPost) {
    center.addObserver(
        layers[0],
        [&](Ref*) {
            heard.push_back("0 removes itself and 1");
            // This has to come before the addObserver below: while the old entry exists, the same
            // target and name would be ignored as a duplicate.
            center.removeObserver(layers[0], "n");
            center.removeAllObservers(layers[1]);
            center.addObserver(
                layers[0], [&](Ref*) { heard.push_back("0 again"); }, "n");
        },
        "n");
    center.addObserver(
        layers[1], [&](Ref*) { heard.push_back("1, removed before its turn"); }, "n");
    center.addObserver(
        layers[2], [&](Ref*) { heard.push_back("2"); }, "n");

    center.postNotification("n");
    // Observer 1 is skipped although it was registered when the post began, and the newly added
    // one waits for the next post, where it comes after 2.
    EXPECT_EQ(heard, (std::vector<std::string>{"0 removes itself and 1", "2"}));
    heard.clear();
    center.postNotification("n");
    EXPECT_EQ(heard, (std::vector<std::string>{"2", "0 again"}));
}
