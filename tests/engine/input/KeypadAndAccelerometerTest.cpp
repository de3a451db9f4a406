/*
 * Checks how key presses and accelerometer reports are handed to registered delegates. The fakes
 * write into one log shared by reference, so the order of calls across delegates can be read from
 * a single list. Each fake can also run a callback from inside its own call, which is how the
 * tests change the list of delegates while a dispatch is under way.
 */
#include <engine/input/AccelerometerDispatcher.h>
#include <engine/input/KeypadDispatcher.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace engine {
namespace {

using Log = std::vector<std::string>;

class FakeKeypad : public KeypadDelegate {
public:
    // Only a reference to the log is kept, so the log has to outlive the fake; the tests declare
    // it first.
    FakeKeypad(std::string name, Log& log) : name_(std::move(name)), log_(log) {}
    void keyBackClicked() override {
        log_.push_back(name_ + " back");
        if (onKey) onKey();
    }
    void keyMenuClicked() override { log_.push_back(name_ + " menu"); }
    std::function<void()> onKey;

private:
    std::string name_;
    Log& log_;
};

class FakeAccelerometer : public AccelerometerDelegate {
public:
    FakeAccelerometer(std::string name, Log& log) : name_(std::move(name)), log_(log) {}
    void didAccelerate(const Acceleration& a) override {
        // The three axes are cut to whole numbers and joined without separators, so (3, 2, 1)
        // reads "321". Single digits keep that unambiguous.
        log_.push_back(name_ + " " + std::to_string(static_cast<int>(a.x)) +
                       std::to_string(static_cast<int>(a.y)) + std::to_string(static_cast<int>(a.z)));
        if (onReport) onReport();
    }
    std::function<void()> onReport;

private:
    std::string name_;
    Log& log_;
};

TEST(KeypadDispatcherTest, EveryDelegateGetsTheKeyAndTheResultSaysWhetherAnyoneDid) {
    KeypadDispatcher dispatcher;
    Log log;
    // With nobody registered, the result is false.
    EXPECT_FALSE(dispatcher.dispatchBack());

    FakeKeypad a("a", log), b("b", log);
    dispatcher.addDelegate(&a);
    dispatcher.addDelegate(&b);
    dispatcher.addDelegate(&a);  // already there: no second call
    EXPECT_TRUE(dispatcher.dispatchBack());
    EXPECT_TRUE(dispatcher.dispatchMenu());
    EXPECT_EQ(log, (Log{"a back", "b back", "a menu", "b menu"}));

    dispatcher.removeAllDelegates();
    EXPECT_FALSE(dispatcher.dispatchBack());
}

TEST(KeypadDispatcherTest, DelegateRemovedDuringDispatchIsNotCalled) {
    KeypadDispatcher dispatcher;
    Log log;
    FakeKeypad first("first", log), second("second", log), added("added", log);
    dispatcher.addDelegate(&first);
    dispatcher.addDelegate(&second);
    first.onKey = [&] {
        // second is still waiting for its turn in this dispatch, and must now be passed over.
        // added joins during the same dispatch and is first called in the next one.
        dispatcher.removeDelegate(&second);
        dispatcher.addDelegate(&added);
        // Makes the change happen once, so the second dispatch runs over a settled list.
        first.onKey = nullptr;
    };
    dispatcher.dispatchBack();
    dispatcher.dispatchBack();
    EXPECT_EQ(log, (Log{"first back", "first back", "added back"}));
    EXPECT_EQ(dispatcher.delegateCount(), 2u);
}

TEST(AccelerometerDispatcherTest, ReportsReachEveryDelegateUntilItIsRemoved) {
    AccelerometerDispatcher dispatcher;
    Log log;
    FakeAccelerometer first("first", log), second("second", log);
    dispatcher.addDelegate(&first);
    dispatcher.addDelegate(&second);
    // This callback stays set, so the second report removes a delegate that is already gone, which
    // must do no harm.
    first.onReport = [&] { dispatcher.removeDelegate(&second); };

    dispatcher.dispatch(Acceleration{3, 2, 1, 0.5});
    dispatcher.dispatch(Acceleration{1, 1, 1, 0.6});
    EXPECT_EQ(log, (Log{"first 321", "first 111"}));
    EXPECT_FALSE(dispatcher.hasDelegate(&second));
}

}  // namespace
}  // namespace engine
