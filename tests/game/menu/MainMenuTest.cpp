/*
 * Drives the main menu frame by frame in an engine harness and checks its effect on the scene, the
 * globals, the host, the audio and the network. start() runs a fresh menu for one frame; the tests
 * then tap design-space points or advance time and read the recorded event lines. The fixtures
 * build on one another: MainMenuAnalyticsTest adds the tracking settings and MainMenuLoopbackTest
 * puts libcurl in place of the recording client. The menu sends its analytics hit while it is
 * being built, so endpoint, responder and client must be set before start().
 */
#include "../../engine/services/LoopbackServer.h"
#include "MenuTestAssets.h"
#include "ScopedEnv.h"
#include "app/GameState.h"
#include "app/MessageBridge.h"
#include "menu/Analytics.h"
#include "menu/HelloWorld.h"
#include "screen/LanguageSelection.h"

#include <engine/base/Director.h>
#include <engine/scene/Scene.h>
#include <engine/scene/Sprite.h>
#include <engine/services/CurlHttpClient.h>
#include <engine/services/HttpRequest.h>
#include <engine/services/RecordingHttpClient.h>
#include <engine/services/RecordingPlatform.h>
#include <engine/services/Services.h>
#include <engine/testing/Harness.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

namespace quillamore {
namespace {

using Lines = std::vector<std::string>;
using testing::MenuTestAssets;
using testing::TestPicture;

// Sizes like the placeholder art's: they decide every hit box below.
const std::vector<TestPicture> kMenuPictures = {
    {"mianscreenBG.png", 768, 1024},  {"maintital_QUILLAMORE.png", 700, 400},
    {"French.png", 700, 300},         {"main_PLAY.png", 240, 110},
    {"main_SETTING.png", 130, 130},   {"main_SOUND-ON.png", 130, 130},
    {"main_SOUND-OFF.png", 130, 130}, {"languagemulti.png", 120, 120},
    {"maincat1.png", 200, 300},       {"maincat2.png", 200, 300},
    {"maincat3.png", 200, 300},       {"maincat4.png", 200, 300},
    {"maindog1.png", 200, 300},       {"maindog2.png", 200, 300},
    {"maindog3.png", 200, 300},       {"maindog4.png", 200, 300},
    {"maincow1.png", 150, 200},       {"mainhippo1.png", 150, 200},
};

// Design-space points of the buttons' centres.
constexpr engine::Vec2 kPlay{220, 390};
// The sound button rests at this same point while it is tucked. A tap here must still go to
// SETTING, which has the higher z order.
constexpr engine::Vec2 kSetting{430, 390};
constexpr engine::Vec2 kSoundShown{610, 390};
// The title comes to rest at y 780. Its picture is 400 high, so it covers y 580 to 980 and this
// point lies well inside.
constexpr engine::Vec2 kTitle{384, 800};
constexpr engine::Vec2 kLanguageButton{654, 212};
constexpr engine::Vec2 kNothing{384, 60};

// About 0.4167, 0.4688 and 0.4427. Positions use the first two; the buttons are scaled by the mean
// in both directions, which keeps their pictures in proportion.
constexpr float kSx = 320.0f / 768, kSy = 480.0f / 1024, kMean = (kSx + kSy) / 2;

// The full query for a 320 by 480 window and the settings that MainMenuAnalyticsTest puts in the
// environment: sr carries the window size, a the number, tid the tracking id, and cid the same id
// again behind "Quillamore". If the window or those settings change, this text has to change with
// them.
constexpr const char* kExpectedQuery =
    "v=1&ul=en-us&t=appview&sr=320x480&an=Quillamore&a=123456789&tid=UA-12345678-9"
    "&aid=com.halvorix.android.quillamore&cid=QuillamoreUA-12345678-9&_u=.sB&av=1.2"
    "&_v=ma1b3&cd=Start%20Screen&qt=2500&z=185";

class MainMenuTest : public ::testing::Test {
protected:
    explicit MainMenuTest(const std::string& language = "en")
        : assets_(kMenuPictures), harness_(options(assets_, language)) {
        // The flags are globals that outlive a test, such as a settingmain left at 1 by a tucked
        // sound button, so they are put back before each test.
        restoreGameStateAtLoad();
        MessageBridge::removeAll();
    }
    ~MainMenuTest() override { MessageBridge::removeAll(); }

    static engine::Harness::Options options(const MenuTestAssets& assets, const std::string& language) {
        engine::Harness::Options o;
        o.assetFolder = assets.folder();
        o.language = language;
        return o;
    }

    HelloWorld* start() {
        engine::Director::getInstance()->runWithScene(HelloWorld::scene());
        harness_.step();
        return menu();
    }
    // Looks the layer up afresh on each call, because replacing the scene makes an earlier pointer
    // stale. Gives nullptr when no scene runs, when the scene has no children and when its first
    // child is of another class.
    HelloWorld* menu() const {
        engine::Scene* scene = harness_.runningScene();
        if (!scene || scene->getChildren().empty()) return nullptr;
        return dynamic_cast<HelloWorld*>(scene->getChildren().front());
    }
    std::string runningLayer() const { return harness_.runningScene()->layerClassName(); }
    void tap(engine::Vec2 p) { harness_.tap(p.x, p.y); }
    Lines lines(const char* kind) { return harness_.events().lines(kind); }
    void clearEvents() { harness_.events().clear(); }

    // harness_ is initialised from assets_.folder(), so assets_ must be declared first; it is then
    // also destroyed last.
    MenuTestAssets assets_;
    engine::Harness harness_;
};

// Compares in window pixels: the design point {430, 390} becomes about (179.167, 182.813). On a
// null node ASSERT_NE leaves only this helper and not the calling test, so a test that goes on to
// use the node must check it itself.
void expectAt(const engine::Node* node, engine::Vec2 design) {
    ASSERT_NE(node, nullptr);
    EXPECT_NEAR(node->getPositionX(), design.x * kSx, 1e-3);
    EXPECT_NEAR(node->getPositionY(), design.y * kSy, 1e-3);
}

TEST_F(MainMenuTest, BuildCallsTheHostInOrderAndMarksAMenuScreen) {
    start();
    // The whole list is compared, so a missing, extra or reordered call fails. The 10 at the end
    // belongs to the fixture's default language "en"; the French fixture gets 1.
    EXPECT_EQ(lines("host"), (Lines{"host\tshowMore", "host\tgetAd", "host\tadshow", "host\tmainScreenTrue",
                                    "host\tcall_multilang\t10"}));
    EXPECT_EQ(var_chk_screen, 1);
    EXPECT_EQ(runningLayer(), "HelloWorld");
}

struct LayoutCase {
    const char* image;
    engine::Vec2 design;
    float sx, sy;
    int z;
};

TEST_F(MainMenuTest, LayoutPlacesEveryNodeInDesignSpace) {
    start();
    harness_.advance(0.3f);  // before the first idle step and button pulse
    // The background, animals and trees take separate x and y scales, the three buttons the mean.
    // SETTING is the one node here with z order 2, which keeps it above the sound button when that
    // slides to the same point.
    const LayoutCase cases[] = {
        {"mianscreenBG.png", {384, 512}, kSx, kSy, 0},      {"maincat1.png", {700, 420}, kSx, kSy, 0},
        {"maindog1.png", {80, 420}, kSx, kSy, 0},           {"main_PLAY.png", {220, 390}, kMean, kMean, 0},
        {"main_SOUND-ON.png", {610, 390}, kMean, kMean, 0}, {"main_SETTING.png", {430, 390}, kMean, kMean, 2},
        {"RightSideTree.plist", {600, 1000}, kSx, kSy, 0},  {"LeftSideTree.plist", {100, 1000}, kSx, kSy, 0},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.image);
        engine::Node* node = harness_.findByImage(c.image);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->getParent(), menu());
        expectAt(node, c.design);
        EXPECT_FLOAT_EQ(node->getScaleX(), c.sx);
        EXPECT_FLOAT_EQ(node->getScaleY(), c.sy);
        EXPECT_EQ(node->getZOrder(), c.z);
    }
}

TEST_F(MainMenuTest, DefaultTitleSlidesInCarryingTheCowAndHippo) {
    start();
    engine::Node* title = harness_.findByImage("maintital_QUILLAMORE.png");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getZOrder(), 2);
    // In window pixels the title starts at x 500 and comes to rest at 160, so after the first
    // frame it must still be beyond 260.
    EXPECT_GT(title->getPositionX(), 384 * kSx + 100);  // still on its way in from (1200, 780)

    engine::Node* cow = harness_.findByImage("maincow1.png");
    engine::Node* hippo = harness_.findByImage("mainhippo1.png");
    ASSERT_NE(cow, nullptr);
    ASSERT_NE(hippo, nullptr);
    EXPECT_EQ(cow->getParent(), title);
    EXPECT_EQ(hippo->getParent(), title);
    // The title's own unscaled pixels.
    EXPECT_EQ(cow->getPosition(), engine::Vec2(140, 160));
    EXPECT_EQ(hippo->getPosition(), engine::Vec2(570, 180));

    harness_.advance(0.6f);
    expectAt(title, {384, 780});
}

class FrenchMainMenuTest : public MainMenuTest {
protected:
    FrenchMainMenuTest() : MainMenuTest("fr") {}
};

TEST_F(FrenchMainMenuTest, FrenchTitleWithoutCowOrHippoAndCodeOne) {
    start();
    EXPECT_NE(harness_.findByImage("French.png"), nullptr);
    EXPECT_EQ(harness_.findByImage("maintital_QUILLAMORE.png"), nullptr);
    EXPECT_EQ(lines("host").back(), "host\tcall_multilang\t1");
    // Long enough for several idle steps, so a cow or hippo that the animation brought in later
    // would be found as well as one added at building.
    harness_.advance(3);
    for (const char* stem : {"maincow", "mainhippo"})
        for (int picture = 1; picture <= 4; ++picture) {
            const std::string file = stem + std::to_string(picture) + ".png";
            EXPECT_EQ(harness_.findByImage(file), nullptr) << file;
        }
    // The animals that exist still idle.
    EXPECT_EQ(harness_.findByImage("maincat1.png"), nullptr);
}

TEST_F(MainMenuTest, IdleAnimalsCyclePicturesTwoToFourEveryHalfSecond) {
    start();
    // The first step falls between 0.9 s and 1.4 s. The samples then come half a second apart, one
    // in each period: 1.4 s shows picture 2, 1.9 s picture 3, 2.4 s picture 4 and 2.9 s picture 2
    // again. Picture 1 does not return.
    harness_.advance(0.9f);
    EXPECT_NE(harness_.findByImage("maincat1.png"), nullptr);
    const char* expected[] = {"2", "3", "4", "2", "3"};
    for (const char* picture : expected) {
        harness_.advance(0.5f);
        for (const char* stem : {"maincat", "maindog", "maincow", "mainhippo"}) {
            const std::string file = stem + std::string(picture) + ".png";
            EXPECT_NE(harness_.findByImage(file), nullptr) << file;
        }
    }
}

TEST_F(MainMenuTest, ButtonsPulseAndOnlyPlaySpinsJustOnce) {
    HelloWorld* layer = start();
    engine::Node* play = harness_.findByImage("main_PLAY.png");
    engine::Node* setting = harness_.findByImage("main_SETTING.png");
    ASSERT_NE(play, nullptr);
    ASSERT_NE(setting, nullptr);
    harness_.advance(3.2f);  // first pulse at 2.0 s: turned, now shrinking
    // Rotation adds up and is not wrapped at 360, so the value counts the turns: 360 is one, 720
    // two. PLAY still reads 360 after the second pulse.
    EXPECT_NEAR(setting->getRotation(), 360, 1e-3);
    EXPECT_NEAR(play->getRotation(), 360, 1e-3);
    EXPECT_LT(play->getScaleX(), kMean);

    harness_.advance(2.5f);  // second pulse at 4.5 s, its turn done
    EXPECT_NEAR(setting->getRotation(), 720, 1e-3);
    EXPECT_NEAR(layer->soundButton()->getRotation(), 720, 1e-3);
    EXPECT_NEAR(play->getRotation(), 360, 1e-3);
}

TEST_F(MainMenuTest, TitleBreathesEverySixSeconds) {
    HelloWorld* layer = start();
    engine::Node* title = layer->titleSprite();
    harness_.advance(4.05f);  // maintital at 1.0 s: first scale-to ends at 4.0 s
    EXPECT_NEAR(title->getScaleX(), kSx * 0.8f, 2e-3);
    EXPECT_NEAR(title->getScaleY(), kSy * 0.8f, 2e-3);
    // The second scale-to has ended by now, about 7.05 s in. It returns to full width but to only
    // nine tenths of the height, so x and y are checked against different factors.
    harness_.advance(3.0f);
    EXPECT_NEAR(title->getScaleX(), kSx, 2e-3);
    EXPECT_NEAR(title->getScaleY(), kSy * 0.9f, 2e-3);
}

TEST_F(MainMenuTest, SettingTwiceReturnsTheSoundButton) {
    HelloWorld* layer = start();
    engine::Node* sound = layer->soundButton();
    tap(kSetting);
    // Time enough for the slide to finish. The global settingmain outlives the layer while
    // tuckedFlag() belongs to it, and both must follow each tap.
    harness_.advance(0.6f);
    expectAt(sound, {430, 390});
    EXPECT_EQ(settingmain, 1);
    EXPECT_EQ(layer->tuckedFlag(), 1);

    tap(kSetting);
    harness_.advance(0.6f);
    expectAt(sound, {610, 390});
    EXPECT_EQ(settingmain, 0);
    EXPECT_EQ(layer->tuckedFlag(), 0);
}

TEST_F(MainMenuTest, LeavingWhileTuckedRebuildsTheSoundButtonTucked) {
    start();
    tap(kSetting);
    harness_.advance(0.6f);
    engine::Director::getInstance()->replaceScene(HelloWorld::scene());
    // The old layer goes with its scene here, so the new one is fetched through menu() and no
    // earlier pointer is kept.
    harness_.step(2);

    HelloWorld* rebuilt = menu();
    ASSERT_NE(rebuilt, nullptr);
    expectAt(rebuilt->soundButton(), {430, 390});
    EXPECT_EQ(rebuilt->tuckedFlag(), 1);
    // Tucked from the start: SETTING brings it back out.
    tap(kSetting);
    harness_.advance(0.6f);
    expectAt(rebuilt->soundButton(), {610, 390});
    EXPECT_EQ(settingmain, 0);
}

TEST_F(MainMenuTest, TitleVoicePlaysOncePerTitlenameWindow) {
    HelloWorld* layer = start();
    harness_.advance(0.7f);  // past titaldelay and the first titlename
    clearEvents();

    tap(kTitle);
    EXPECT_EQ(lines("audio").size(), 1u);
    // rfind from position 0 can match only at the start, which makes this a prefix test. The
    // fields after the file name are left open.
    EXPECT_EQ(lines("audio").front().rfind("audio\teffect\tQuillamore.mp3\t", 0), 0u);
    EXPECT_EQ(layer->titleVoiceFlag(), 2);
    EXPECT_FALSE(layer->isTouchEnabled());

    // Touches are off until the next titlename: not even a button reacts.
    clearEvents();
    tap(kTitle);
    tap(kSetting);
    // This reaches about 1.2 s, still short of the titlename that turns touches on again. The 1.5
    // s added below reach 2.7 s and pass it.
    harness_.advance(0.5f);
    EXPECT_TRUE(lines("audio").empty());
    EXPECT_EQ(settingmain, 0);

    harness_.advance(1.5f);  // titlename at 2.5 s
    EXPECT_TRUE(layer->isTouchEnabled());
    tap(kTitle);
    EXPECT_EQ(lines("audio").size(), 1u);
}

TEST_F(MainMenuTest, PlayIsTakenAtTouchBeginAndPerformedWhereverTheFingerLifts) {
    start();
    clearEvents();
    harness_.touchDown(kPlay.x, kPlay.y);
    harness_.step();
    // The beginning of the touch fixes the action and the lift performs it, here at (700, 950),
    // far from the button. Reading pendingAction() before the move checks the first half by
    // itself.
    EXPECT_EQ(menu()->pendingAction(), HelloWorld::kPlay);
    harness_.touchMove(700, 950);
    harness_.step();
    harness_.touchUp(700, 950);
    harness_.step(2);
    EXPECT_EQ(runningLayer(), "CharSelectionScreen");
    EXPECT_EQ(lines("host").front(), "host\thideMore");
    EXPECT_EQ(lines("audio").front().rfind("audio\teffect\tplay button .mp3\t", 0), 0u);
}

TEST_F(MainMenuTest, TouchEndingOnPlayWithoutBeginningThereDoesNothing) {
    start();
    harness_.touchDown(kNothing.x, kNothing.y);
    harness_.step();
    harness_.touchMove(kPlay.x, kPlay.y);
    harness_.step();
    harness_.touchUp(kPlay.x, kPlay.y);
    harness_.step(2);
    EXPECT_EQ(runningLayer(), "HelloWorld");
    // The reverse of the case above: the finger lifts on PLAY, but only the point where the touch
    // begins can choose an action.
    EXPECT_EQ(menu()->pendingAction(), HelloWorld::kNone);
}

struct SoundToggleCase {
    const char* image;
    Lines volumes;
    int mainsound, soundon, tempsound;
};

TEST_F(MainMenuTest, SoundButtonTogglesFlagsAndVolumes) {
    HelloWorld* layer = start();
    // Set by hand so that the first tap has sound to turn off, whatever the flag's value at load.
    mainsound = 1;
    // The flags run in opposite directions: with the sound off, mainsound is 0 while soundon and
    // tempsound are 1. The third step repeats the first to complete the cycle and leaves the sound
    // muted for the check on the rebuilt menu.
    const SoundToggleCase steps[] = {
        {"main_SOUND-OFF.png", {"audio\tmusicvolume\t0", "audio\teffectsvolume\t0"}, 0, 1, 1},
        {"main_SOUND-ON.png", {"audio\tmusicvolume\t1", "audio\teffectsvolume\t1"}, 1, 0, 0},
        {"main_SOUND-OFF.png", {"audio\tmusicvolume\t0", "audio\teffectsvolume\t0"}, 0, 1, 1},
    };
    for (const SoundToggleCase& c : steps) {
        SCOPED_TRACE(c.image);
        clearEvents();
        tap(kSoundShown);
        Lines audio = lines("audio");
        // The click must come ahead of the two volume lines, so it is started before the mute. The
        // size check also guards audio[0] and begin() + 1.
        ASSERT_EQ(audio.size(), 3u);
        EXPECT_EQ(audio[0].rfind("audio\teffect\tplay button .mp3\t", 0), 0u);
        EXPECT_EQ(Lines(audio.begin() + 1, audio.end()), c.volumes);
        EXPECT_EQ(layer->soundButton()->imageName(), c.image);
        EXPECT_EQ(mainsound, c.mainsound);
        EXPECT_EQ(soundon, c.soundon);
        EXPECT_EQ(tempsound, c.tempsound);
    }
    // Muted survives the menu: a rebuilt menu shows the off picture.
    engine::Director::getInstance()->replaceScene(HelloWorld::scene());
    harness_.step(2);
    EXPECT_EQ(menu()->soundButton()->imageName(), "main_SOUND-OFF.png");
}

TEST_F(MainMenuTest, BackKeyLogsAndCallsTheHostWithoutChangingTheScene) {
    start();
    engine::Scene* scene = harness_.runningScene();
    clearEvents();
    harness_.backKey();
    harness_.step(2);
    EXPECT_EQ(lines("host"), Lines{"host\tgetInstance"});
    EXPECT_EQ(lines("log"), Lines{"log\tOpen Web View......"});
    // Comparing the scene itself also notices a menu that was rebuilt, which the class name alone
    // would miss.
    EXPECT_EQ(harness_.runningScene(), scene);
}

TEST_F(MainMenuTest, LanguageButtonOpensTheSelectionOnTop) {
    HelloWorld* layer = start();
    clearEvents();
    tap(kLanguageButton);
    std::vector<engine::Node*> popups;
    // The popup has to be a direct child of the menu layer. The cast picks it out from the other
    // children, and the count shows that one tap opens one popup.
    for (engine::Node* child : layer->getChildren())
        if (dynamic_cast<LanguageSelection*>(child)) popups.push_back(child);
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups.front()->getZOrder(), 500000);
    EXPECT_EQ(lines("audio").front().rfind("audio\teffect\tOther button.mp3\t", 0), 0u);
    EXPECT_EQ(runningLayer(), "HelloWorld");
}

// --- the analytics hit

class MainMenuAnalyticsTest : public MainMenuTest {
protected:
    // Members are built after the base fixture and before the test body, so both settings are in
    // place when start() builds the menu.
    ScopedEnv trackingId_{"QUILLAMORE_TRACKING_ID", "UA-12345678-9"};
    ScopedEnv number_{"QUILLAMORE_ANALYTICS_NUMBER", "123456789"};
};

// The outcome of the transfer and the status code are set separately: answer(200, true) is a
// completed request, answer(0, false, {}, "...") one that got no reply and has only an error text.
engine::HttpResponseData answer(long code, bool succeeded, std::string body = {}, std::string error = {}) {
    engine::HttpResponseData data;
    data.succeeded = succeeded;
    data.responseCode = code;
    data.body.assign(body.begin(), body.end());
    data.error = std::move(error);
    return data;
}

TEST_F(MainMenuAnalyticsTest, EmptyEndpointSendsNothingAndSaysSoOnce) {
    ScopedEnv endpoint("QUILLAMORE_ANALYTICS_ENDPOINT", "");
    start();
    // Several frames pass so that a repeated line would be counted too; the total must be exactly
    // one.
    harness_.step(3);
    EXPECT_TRUE(harness_.http().sentRequests().empty());
    const Lines log = lines("log");
    EXPECT_EQ(
        std::count_if(log.begin(), log.end(),
                      [](const std::string& line) { return line.find("Analytics") != std::string::npos; }),
        1);
    EXPECT_EQ(runningLayer(), "HelloWorld");
}

TEST_F(MainMenuAnalyticsTest, OkAnswerShowsTheMessageBoxEveryTimeTheMenuIsBuilt) {
    ScopedEnv endpoint("QUILLAMORE_ANALYTICS_ENDPOINT", "http://stats.example");
    harness_.http().setResponder([](const engine::HttpRequest&) { return answer(200, true, "ok"); });
    start();
    harness_.step(2);
    ASSERT_EQ(harness_.http().sentRequests().size(), 1u);
    const engine::HttpRequest& request = *harness_.http().sentRequests().front();
    EXPECT_EQ(request.getUrl(), std::string("http://stats.example/collect?") + kExpectedQuery);
    EXPECT_EQ(request.getMethod(), engine::HttpMethod::Get);
    // The tag is only a label that comes back in the log lines; the request itself is a GET.
    EXPECT_EQ(request.getTag(), "POST test1");

    EXPECT_EQ(lines("msgbox"), Lines{"msgbox\tsucess\tmessage"});
    const Lines log = lines("log");
    const Lines expected = {"log\tPOST test1 completed", "log\tresponse code: 200",
                            "log\tresponse code: HTTP Status Code: 200, tag = POST test1",
                            "log\tSuccess. Thank You"};
    // std::search wants the four lines next to each other and in this order, but leaves open what
    // was logged before and after them.
    auto first = std::search(log.begin(), log.end(), expected.begin(), expected.end());
    EXPECT_NE(first, log.end());

    engine::Director::getInstance()->replaceScene(HelloWorld::scene());
    harness_.step(3);
    // The events are not cleared in between, so 2 is the total: one box for each menu built.
    EXPECT_EQ(lines("msgbox").size(), 2u);
}

TEST_F(MainMenuAnalyticsTest, FailedAnswerIsLoggedAndTheMenuCarriesOn) {
    ScopedEnv endpoint("QUILLAMORE_ANALYTICS_ENDPOINT", "http://stats.example");
    harness_.http().setResponder(
        [](const engine::HttpRequest&) { return answer(0, false, {}, "Could not resolve host"); });
    start();
    harness_.step(2);
    const Lines log = lines("log");
    EXPECT_NE(std::find(log.begin(), log.end(), "log\tresponse failed"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "log\terror buffer: Could not resolve host"), log.end());
    EXPECT_TRUE(lines("msgbox").empty());
    tap(kSetting);
    // The flag changes with the tap itself, so no time has to pass for the slide.
    EXPECT_EQ(menu()->tuckedFlag(), 1);
}

TEST_F(MainMenuAnalyticsTest, LayerOutlivesItsSceneUntilTheAnswerIsHandled) {
    ScopedEnv endpoint("QUILLAMORE_ANALYTICS_ENDPOINT", "http://stats.example");
    harness_.http().setResponder([](const engine::HttpRequest&) { return answer(200, true); });
    // Built and dropped without ever running: only the request holds it now.
    engine::RefPtr<HelloWorld> layer(HelloWorld::create());
    ASSERT_NE(layer.get(), nullptr);
    EXPECT_EQ(harness_.http().sentRequests().front()->getTarget(), layer.get());
    // The recorded list also keeps the request, and through it the layer could live on, so the
    // list has to be emptied for the test to prove anything. The target is read before that.
    harness_.http().clearSentRequests();
    layer.reset();
    harness_.step(2);  // a use after free would stop the sanitizers here
    EXPECT_EQ(lines("msgbox"), Lines{"msgbox\tsucess\tmessage"});
}

// Real transfers over libcurl against a server this test starts.
class MainMenuLoopbackTest : public MainMenuAnalyticsTest {
protected:
    // Runs once the base has set up the harness but before the test body, so the menu's hit
    // already goes out through libcurl.
    MainMenuLoopbackTest() { engine::services().setHttp(std::make_unique<engine::CurlHttpClient>()); }

    // Frames until the hit's answer has been handled, with a wall-clock limit for the worker thread.
    bool runUntilAnswered() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // Stepping lets the menu handle a finished transfer on this thread, and the 5 ms sleep
        // leaves the worker time to run. steady_clock does not jump with the system time, so the
        // limit stays near ten seconds.
        while (std::chrono::steady_clock::now() < deadline) {
            harness_.step();
            if (!lines("http-done").empty()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }
};

TEST_F(MainMenuLoopbackTest, QueryArrivesByteForByte) {
    // Started before the endpoint is set, because the port is known only once the server exists.
    services_test::LoopbackServer server([](const services_test::ReceivedRequest&) {
        return services_test::LoopbackServer::response(200, "OK", "hi");
    });
    ScopedEnv endpoint("QUILLAMORE_ANALYTICS_ENDPOINT", "http://127.0.0.1:" + std::to_string(server.port()));
    start();
    ASSERT_TRUE(runUntilAnswered());
    ASSERT_EQ(server.requestCount(), 1u);
    const services_test::ReceivedRequest received = server.requests().front();
    EXPECT_EQ(received.method, "GET");
    EXPECT_EQ(received.path, std::string("/collect?") + kExpectedQuery);
    EXPECT_EQ(lines("msgbox"), Lines{"msgbox\tsucess\tmessage"});
}

// A setting value is data in the query: it cannot add a parameter or cut the query short.
TEST(AnalyticsQueryTest, SettingValuesArePercentEncoded) {
    // A space becomes %20, / %2F, & %26, = %3D and # %23, and the two UTF-8 bytes C3 A9 are
    // encoded one by one, while - and ~ pass unchanged. The tracking id appears twice, in tid and
    // in cid, and has to be encoded in both.
    EXPECT_EQ(analyticsQuery(engine::Size(320, 480), "12 3/4", "UA-1&x=2#\xC3\xA9~"),
              "v=1&ul=en-us&t=appview&sr=320x480&an=Quillamore&a=12%203%2F4&tid=UA-1%26x%3D2%23%C3%A9~"
              "&aid=com.halvorix.android.quillamore&cid=QuillamoreUA-1%26x%3D2%23%C3%A9~&_u=.sB&av=1.2"
              "&_v=ma1b3&cd=Start%20Screen&qt=2500&z=185");
}

struct FailureCase {
    // Becomes part of the test's name, where GoogleTest accepts only letters, digits and
    // underscores.
    const char* name;
    int status;  // 0: nothing listens
    // The text after the "log" kind and its tab, which the test puts in front before it searches.
    const char* logged;
};

// GoogleTest finds this through the struct's namespace when it prints a parameter; without it a
// failure would show the struct as raw bytes.
void PrintTo(const FailureCase& c, std::ostream* out) {
    *out << c.name;
}

class MainMenuLoopbackFailureTest : public MainMenuLoopbackTest,
                                    public ::testing::WithParamInterface<FailureCase> {};

TEST_P(MainMenuLoopbackFailureTest, NeverDisturbsTheMenu) {
    const FailureCase& c = GetParam();
    // Stays empty for the closed port. It is declared outside the if so that a server started
    // there lives until the test ends.
    std::optional<services_test::LoopbackServer> server;
    int port = services_test::closedLoopbackPort();
    if (c.status != 0) {
        server.emplace([status = c.status](const services_test::ReceivedRequest&) {
            return services_test::LoopbackServer::response(status, "Internal Server Error", "oops");
        });
        port = server->port();
    }
    ScopedEnv endpoint("QUILLAMORE_ANALYTICS_ENDPOINT", "http://127.0.0.1:" + std::to_string(port));
    HelloWorld* layer = start();
    ASSERT_TRUE(runUntilAnswered());
    const Lines log = lines("log");
    EXPECT_NE(std::find(log.begin(), log.end(), std::string("log\t") + c.logged), log.end());
    EXPECT_TRUE(lines("msgbox").empty());
    // The same layer is still running, so the failure did not replace the menu, and the tap below
    // shows that it still takes input.
    EXPECT_EQ(menu(), layer);
    tap(kSetting);
    EXPECT_EQ(layer->tuckedFlag(), 1);
}

INSTANTIATE_TEST_SUITE_P(AnalyticsAnswers, MainMenuLoopbackFailureTest,
                         ::testing::Values(FailureCase{"ClosedPort", 0, "response failed"},
                                           FailureCase{"ServerError", 500, "response code: 500"}),
                         [](const ::testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

}  // namespace
}  // namespace quillamore
