#include "GameSession.h"
#include "HeadlessDriver.h"
#include "Options.h"
#include "ScopedEnv.h"
#include "ScriptPlayer.h"
#include "SdlWindow.h"
#include "TempFolder.h"
#include "WindowDriver.h"
#include "app/MessageBridge.h"

#include <engine/base/Director.h>
#include <engine/input/Touch.h>
#include <engine/input/TouchDispatcher.h>
#include <engine/scene/EditBox.h>
#include <engine/scene/Layer.h>
#include <engine/scene/Scene.h>
#include <engine/services/HttpClient.h>
#include <engine/services/HttpResponse.h>
#include <engine/services/Log.h>
#include <engine/services/Platform.h>
#include <engine/services/RandomSource.h>
#include <engine/services/Services.h>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace quillamore::runner {
namespace {

using test_support::TempFolder;

struct Report {
    char what;  // d, m, u, c: touch phases; b: back key; a: acceleration
    engine::Vec2 at;
    std::uint64_t frame;
    int finger = kScriptFinger;
    bool operator==(const Report&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Report& r) {
    return out << r.what << r.finger << "(" << r.at.x << ", " << r.at.y << ")@" << r.frame;
}

// Hears every finger, back key and shake, with the frame it came in.
class ListeningLayer : public engine::Layer {
public:
    static ListeningLayer* create(const GameSession& session, std::vector<Report>& reports) {
        auto* layer = engine::createAutoreleased<ListeningLayer>();
        if (layer) {
            layer->session_ = &session;
            layer->reports_ = &reports;
        }
        return layer;
    }
    bool init() override {
        if (!Layer::init()) return false;
        setTouchMode(TouchMode::OneByOne);
        setTouchEnabled(true);
        setKeypadEnabled(true);
        setAccelerometerEnabled(true);
        return true;
    }
    const char* typeName() const override { return "ListeningLayer"; }

    bool touchBegan(engine::Touch* touch) override { return addTouch('d', touch), true; }
    void touchMoved(engine::Touch* touch) override { addTouch('m', touch); }
    void touchEnded(engine::Touch* touch) override { addTouch('u', touch); }
    void touchCancelled(engine::Touch* touch) override { addTouch('c', touch); }
    void keyBackClicked() override { add('b', {}); }
    void didAccelerate(const engine::Acceleration& a) override {
        add('a', engine::Vec2(static_cast<float>(a.x), static_cast<float>(a.y)));
        lastZ = a.z;
    }
    double lastZ = 0;

protected:
    ListeningLayer() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    void add(char what, engine::Vec2 at) { reports_->push_back({what, at, session_->frames()}); }
    void addTouch(char what, const engine::Touch* touch) {
        reports_->push_back({what, touch->getLocation(), session_->frames(), touch->getID()});
    }
    const GameSession* session_ = nullptr;
    std::vector<Report>* reports_ = nullptr;
};

struct DelegateLog : engine::EditBoxDelegate {
    void editBoxEditingDidBegin(engine::EditBox*) override { calls.push_back("begin"); }
    void editBoxEditingDidEnd(engine::EditBox*) override { calls.push_back("end"); }
    void editBoxTextChanged(engine::EditBox*, const std::string& text) override {
        calls.push_back("changed " + text);
    }
    void editBoxReturn(engine::EditBox*) override { calls.push_back("return"); }
    std::vector<std::string> calls;
};

// The game starts as usual, then a scene of our own takes over so every input can be seen.
class ScriptPlayerTest : public testing::Test {
protected:
    // In a window, the driver takes SDL's dummy video driver: a window without a display, and without
    // the desktop bus (whose library keeps an allocation past exit).
    void start(int frameWidth = 640, int frameHeight = 960, bool inWindow = false) {
        engine::setLogToStandardError(false);
        SessionOptions options;
        options.assetFolder = defaultAssetFolder();
        options.dataFolder = folder.file("data");
        options.frameWidth = frameWidth;
        options.frameHeight = frameHeight;
        if (inWindow) {
            const ScopedEnv video("SDL_VIDEODRIVER", "dummy"), display("DISPLAY", ":0"),
                bus("DBUS_SESSION_BUS_ADDRESS", "disabled:");
            std::string error;
            window = SdlWindow::open(frameWidth, frameHeight, error);
            ASSERT_TRUE(window) << error;
            session = std::make_unique<GameSession>(options);
            driver = WindowDriver::create(*window, *session, false, error);
            ASSERT_TRUE(driver) << error;
        } else {
            session = std::make_unique<GameSession>(options);
            driver = std::make_unique<HeadlessDriver>(*session);
        }

        engine::Scene* scene = engine::Scene::create();
        layer = ListeningLayer::create(*session, reports);
        scene->addChild(layer);
        box = engine::EditBox::create(engine::Size(100, 30), "field.png");
        box->setTag(9);
        box->setDelegate(&delegate);
        layer->addChild(box);
        engine::Director::getInstance()->replaceScene(scene);
        driver->frame();
        ASSERT_EQ(engine::Director::getInstance()->getRunningScene(), scene);
    }
    void stop() {
        if (box) box->setDelegate(nullptr);
        box = nullptr;
        layer = nullptr;
        driver.reset();
        session.reset();
        window.reset();
        engine::setLogToStandardError(true);
    }
    void TearDown() override { stop(); }

    PlayResult play(const std::string& text) {
        const ParsedScript script = parseScript(text);
        EXPECT_FALSE(script.error) << script.error->describe();
        ScriptPlayer player(*session, *driver, folder.path());
        return player.play(script.commands);
    }

    TempFolder folder;
    std::unique_ptr<GameSession> session;
    std::unique_ptr<SdlWindow> window;  // outlives the session, as in a run
    std::unique_ptr<FrameDriver> driver;
    std::vector<Report> reports;
    ListeningLayer* layer = nullptr;
    engine::EditBox* box = nullptr;
    DelegateLog delegate;
};

// Every script ends with one more frame, so what its last line started is handled.
TEST_F(ScriptPlayerTest, TapIsDownThenUpOneFrameLaterAndEachPhaseRunsAFrame) {
    start();
    const std::uint64_t t = session->frames();
    ASSERT_FALSE(play("tap 384 512\ndown 96 128\nmove 672 128\nup 672 896\n").error);
    EXPECT_EQ(reports, (std::vector<Report>{{'d', {160, 240}, t},
                                            {'u', {160, 240}, t + 1},
                                            {'d', {40, 60}, t + 2},
                                            {'m', {280, 60}, t + 3},
                                            {'u', {280, 420}, t + 4}}));
    EXPECT_EQ(session->frames(), t + 6);
}

// Both drivers hand the game every finger by its id, and a cancel as a cancel: the window's through
// its own event queue.
TEST_F(ScriptPlayerTest, EachDriverCarriesEveryFingerAndACancel) {
    for (const bool inWindow : {false, true}) {
        SCOPED_TRACE(inWindow ? "window" : "headless");
        reports.clear();
        ASSERT_NO_FATAL_FAILURE(start(640, 960, inWindow));
        const std::uint64_t t = session->frames();
        const engine::Vec2 a = session->toFramePixels(96, 128), b = session->toFramePixels(672, 896);
        driver->touch(TouchPhase::Down, 0, a);
        driver->touch(TouchPhase::Down, 2, b);
        driver->frame();
        driver->touch(TouchPhase::Move, 2, a);
        driver->touch(TouchPhase::Cancel, 0, a);
        driver->touch(TouchPhase::Up, 2, a);
        driver->touch(TouchPhase::Move, 1, b);  // a finger that is not down
        driver->frame();
        const engine::Vec2 at{40, 60}, other{280, 420};
        EXPECT_EQ(reports, (std::vector<Report>{{'d', at, t, 0},
                                                {'d', other, t, 2},
                                                {'m', at, t + 1, 2},
                                                {'c', at, t + 1, 0},
                                                {'u', at, t + 1, 2}}));
        EXPECT_EQ(engine::Director::getInstance()->touchDispatcher().activeTouchCount(), 0u);
        stop();
    }
}

TEST_F(ScriptPlayerTest, DragMovesEveryFrameAlongTheLine) {
    start();
    const std::uint64_t t = session->frames();
    ASSERT_FALSE(play("drag 96 128 672 896 0.05\n").error);  // three frames
    EXPECT_EQ(reports, (std::vector<Report>{{'d', {40, 60}, t},
                                            {'m', {120, 180}, t + 1},
                                            {'m', {200, 300}, t + 2},
                                            {'m', {280, 420}, t + 3},
                                            {'u', {280, 420}, t + 4}}));
    EXPECT_EQ(session->frames(), t + 6);
}

// The design space lands on the same window points whatever the frame, as a finger on any device.
TEST_F(ScriptPlayerTest, DesignSpaceMapsToWindowPointsOnEveryFrameSize) {
    for (auto [width, height] : {std::pair{640, 960}, {768, 1024}, {1080, 1920}, {480, 320}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        reports.clear();
        start(width, height);
        ASSERT_FALSE(play("tap 192 768\n").error);
        ASSERT_EQ(reports.size(), 2u);
        EXPECT_NEAR(reports[0].at.x, 80, 1e-3);
        EXPECT_NEAR(reports[0].at.y, 360, 1e-3);
        stop();
    }
}

TEST_F(ScriptPlayerTest, BackAndShakeReachTheLayerWithoutAFrame) {
    start();
    const std::uint64_t t = session->frames();
    ASSERT_FALSE(play("back\nshake\nshake 1 -2 0.5\n").error);
    EXPECT_EQ(reports, (std::vector<Report>{{'b', {}, t}, {'a', {3, 3}, t}, {'a', {1, -2}, t}}));
    EXPECT_DOUBLE_EQ(layer->lastZ, 0.5);
    EXPECT_EQ(session->frames(), t + 1);  // the script's last frame only
}

// A host message waits for a frame; on the script's last line it gets the closing one.
TEST_F(ScriptPlayerTest, HostMessagesReachTheBridgeAndPauseResumeDriveTheApplication) {
    start();
    std::vector<std::string> heard;
    MessageBridge::registerSelector(
        "test", "Probe", layer,
        [&heard](engine::Node*, const std::string& params) { heard.push_back(params); });
    ASSERT_FALSE(play(R"(host {"calling_method_name":"Probe","calling_method_params":"a # b"})").error);
    EXPECT_EQ(heard, std::vector<std::string>{"a # b"});

    engine::Director* director = engine::Director::getInstance();
    const unsigned long directorFrames = director->getFrameCount();
    const std::uint64_t t = session->frames();
    ASSERT_FALSE(play("background\nwait 0.5\n").error);
    EXPECT_FALSE(director->isAnimating());
    EXPECT_EQ(session->frames(), t + 31);  // game time goes on; the director's frames do not
    EXPECT_EQ(director->getFrameCount(), directorFrames);
    ASSERT_FALSE(play("foreground\n").error);
    EXPECT_TRUE(director->isAnimating());
    EXPECT_EQ(director->getFrameCount(), directorFrames + 1);
    MessageBridge::removeGroup("test");
}

// Answers every request from another thread after a pause of real time.
class LateHttpClient : public engine::HttpClient {
public:
    ~LateHttpClient() override {
        for (std::thread& answering : answering_) answering.join();
    }

protected:
    void start(std::uint64_t id, engine::HttpRequest&) override {
        answering_.emplace_back([this, id] {
            std::this_thread::sleep_for(std::chrono::milliseconds(150));
            complete(id, engine::HttpResponseData{true, 200, {}, {}});
        });
    }

private:
    std::vector<std::thread> answering_;
};

// Headless time is virtual: however long the network takes, the answer is handled in the frame after
// the one that sent the request.
TEST_F(ScriptPlayerTest, AnAnswerIsHandledInTheFrameAfterTheRequest) {
    start();
    engine::services().setHttp(std::make_unique<LateHttpClient>());
    std::vector<std::uint64_t> answeredAt;
    auto send = [&] {
        engine::HttpRequest* request = engine::HttpRequest::create();
        request->setResponseCallback(
            [&](engine::HttpClient*, engine::HttpResponse*) { answeredAt.push_back(session->frames()); });
        engine::services().http().send(request);
    };
    const std::uint64_t t = session->frames();
    send();
    ASSERT_FALSE(play("wait 0.05\n").error);
    send();  // answered by the script's last frame, after a wait of nothing
    ASSERT_FALSE(play("").error);
    EXPECT_EQ(answeredAt, (std::vector<std::uint64_t>{t, t + 4}));
}

TEST_F(ScriptPlayerTest, TypeAndSubmitGoThroughTheEditBoxAsTyping) {
    start();
    ASSERT_FALSE(play("type 9 Anna #1\ntype 9 Anna B\nsubmit 9\n").error);
    EXPECT_EQ(box->getText(), "Anna B");
    EXPECT_EQ(delegate.calls,
              (std::vector<std::string>{"begin", "changed Anna #1", "changed Anna B", "end", "return"}));
}

TEST_F(ScriptPlayerTest, StopsAtTheFirstLineThatCannotBeCarriedOut) {
    start();
    const PlayResult result = play("wait 0.1\ntype 8 x\nback\n");
    ASSERT_TRUE(result.error);
    EXPECT_EQ(result.error->describe(), "script:2: no edit box with tag 8 in the running scene");
    EXPECT_TRUE(reports.empty());  // the back key after it never came
}

TEST_F(ScriptPlayerTest, RelativeFilesGoUnderTheOutputFolder) {
    start();
    ASSERT_FALSE(play("dump sub.json\n").error);
    EXPECT_NE(folder.read("sub.json").find("\"ListeningLayer\""), std::string::npos);
    const PlayResult result = play("dump missing-folder/x.json\n");
    ASSERT_TRUE(result.error);
    EXPECT_NE(result.error->message.find("cannot write"), std::string::npos);
}

// --- the monkey

// Every touch the monkey makes, as text, on the way to the headless driver.
class RecordingDriver final : public FrameDriver {
public:
    RecordingDriver(GameSession& session, std::vector<std::string>& touches)
        : inner_(session), session_(session), touches_(touches) {}
    void touch(TouchPhase phase, int finger, engine::Vec2 p) override {
        touches_.push_back(std::to_string(static_cast<int>(phase)) + " " + std::to_string(finger) + " " +
                           std::to_string(p.x) + " " + std::to_string(p.y) + " @" +
                           std::to_string(session_.frames()));
        inner_.touch(phase, finger, p);
    }
    bool frame() override { return inner_.frame(); }
    bool shot(const std::string& path, std::string& error) override { return inner_.shot(path, error); }

private:
    HeadlessDriver inner_;
    GameSession& session_;
    std::vector<std::string>& touches_;
};

struct MonkeyRun {
    std::vector<std::string> touches;
    std::string summary;
};

// The game as it starts on a fresh data folder (what a run stores changes the next), then a monkey line.
MonkeyRun playMonkey(std::uint32_t seed, const std::string& dataFolder, const TempFolder& folder) {
    engine::setLogToStandardError(false);
    SessionOptions options;
    options.assetFolder = defaultAssetFolder();
    options.dataFolder = dataFolder;
    options.seed = seed;
    MonkeyRun run;
    {
        GameSession session(options);
        RecordingDriver driver(session, run.touches);
        ScriptPlayer player(session, driver, folder.path());
        const PlayResult result = player.play(parseScript("monkey 400\n").commands);
        EXPECT_FALSE(result.error);
        run.summary = result.monkeySummary;
    }
    engine::setLogToStandardError(true);
    return run;
}

TEST(MonkeyTest, TheSameSeedPlaysTheSameStreamAndAnotherSeedAnother) {
    TempFolder folder;
    const MonkeyRun first = playMonkey(5, folder.file("first"), folder),
                    again = playMonkey(5, folder.file("again"), folder),
                    other = playMonkey(6, folder.file("other"), folder);
    EXPECT_EQ(first.touches, again.touches);
    EXPECT_EQ(first.summary, again.summary);
    EXPECT_NE(first.touches, other.touches);
    EXPECT_EQ(first.summary.rfind("monkey: 400 events (tap ", 0), 0u) << first.summary;
    EXPECT_NE(first.summary.find(" scenes: HelloWorld"), std::string::npos) << first.summary;
    EXPECT_NE(first.summary.find(" room tools:"), std::string::npos) << first.summary;
}

// On a scene of our own: touches go mostly to what is shown, never aimed at what is hidden or off the
// screen; other fingers come and go and the system cancels some; the game's numbers stay its own.
TEST_F(ScriptPlayerTest, TheMonkeyTouchesWhatIsShownWithEveryFingerAndLeavesTheGameItsNumbers) {
    start();
    auto place = [&](engine::Vec2 at, bool shown) {
        engine::Node* node = engine::Node::create();
        node->setContentSize(engine::Size(24, 24));
        node->setPosition(at);
        node->setVisible(shown);
        layer->addChild(node);
        return engine::Rect(at.x, at.y, 24, 24);
    };
    const engine::Rect target = place({200, 300}, true), hidden = place({60, 380}, false);
    place({-100, -100}, true);  // off the screen
    engine::services().platform().setRandomSeed(77);

    ASSERT_FALSE(play("monkey 300\n").error);
    std::size_t downs = 0, onTarget = 0, onHidden = 0, cancels = 0, otherFingers = 0;
    for (const Report& r : reports) {
        if (r.what == 'c') ++cancels;
        if (r.what != 'd') continue;
        ++downs;
        if (r.finger != kScriptFinger) ++otherFingers;
        if (target.containsPoint(r.at)) ++onTarget;
        if (hidden.containsPoint(r.at)) ++onHidden;
    }
    EXPECT_GT(downs, 100u);
    EXPECT_GT(onTarget * 5, downs);  // a fifth at least, on one of three shown things
    EXPECT_EQ(onHidden, 0u);
    EXPECT_GT(cancels, 0u);
    EXPECT_GT(otherFingers, 0u);
    EXPECT_EQ(engine::services().platform().random(), engine::RandomSource(77).next());
}

}  // namespace
}  // namespace quillamore::runner
