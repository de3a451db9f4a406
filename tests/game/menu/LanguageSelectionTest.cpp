/*
 * Checks the language popup by opening it over a plain scene inside an engine harness, tapping
 * design-space points and reading back the event lines, the globals and the node tree.
 * PopupProcess stands for one run of the program: it owns the harness and resets the application
 * state when it is built and when it goes, so that tests do not pass globals such as LanguageID on
 * to each other. runUnderlyingScene() has to come before openPopup(), which hangs the popup on the
 * layer underneath. The last test chains two such runs over one SQLite file.
 */
#include "CaseName.h"
#include "EventLines.h"
#include "MenuTestAssets.h"
#include "app/CurrentLanguage.h"
#include "app/GameState.h"
#include "app/MessageBridge.h"
#include "app/RendererInit.h"
#include "screen/LanguageSelection.h"

#include <engine/base/Director.h>
#include <engine/input/Touch.h>
#include <engine/scene/Layer.h>
#include <engine/scene/Menu.h>
#include <engine/scene/MenuItem.h>
#include <engine/scene/Scene.h>
#include <engine/scene/Sprite.h>
#include <engine/services/Services.h>
#include <engine/services/SqliteKeyValueStore.h>
#include <engine/testing/Harness.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace quillamore {
namespace {

using testing::contains;
using testing::Lines;

constexpr const char* kUnderlyingButtonImage = "UnderlyingButton.png";
// Values for var_chk_screen: closing the popup calls showMore with the first and makes no host
// call with the second.
constexpr int kMenuScreen = 1;
constexpr int kRoomScreen = 10;

// Sizes like the placeholder art's: the background covers the window at full scale.
std::vector<testing::TestPicture> popupPictures() {
    std::vector<testing::TestPicture> pictures{
        {LanguageSelection::kBackgroundImage, 768, 1024},
        {LanguageSelection::kBoxImage, 640, 760},
        {LanguageSelection::kCloseImage, 96, 96},
        {kUnderlyingButtonImage, 200, 200},
    };
    // The file names follow the tags, so tag 8 needs Language_8.png. Taking the tags from
    // kLanguageButtons keeps the pictures in step when a language is added there.
    for (const auto& button : LanguageSelection::kLanguageButtons)
        pictures.push_back({"Language_" + std::to_string(button.tag) + ".png", 260, 150});
    return pictures;
}

// Keeps the lines whose kind is listed, in their original order, so that several kinds can be
// compared as one sequence. The kind is the text before the first tab. In a line without a tab,
// such as "flush", find() returns npos and substr() takes the whole line, so it still matches.
Lines linesOfKinds(const Lines& lines, const std::vector<std::string>& kinds) {
    Lines kept;
    for (const std::string& line : lines) {
        const std::string kind = line.substr(0, line.find('\t'));
        if (std::find(kinds.begin(), kinds.end(), kind) != kinds.end()) kept.push_back(line);
    }
    return kept;
}

// The scene under the popup: a menu button at the window centre, and the touches that reach the
// layer's own handlers.
class UnderlyingLayer : public engine::Layer {
public:
    static UnderlyingLayer* create() { return engine::createAutoreleased<UnderlyingLayer>(); }
    bool init() override {
        if (!Layer::init()) return false;
        setTouchEnabled(true);
        auto* button = engine::MenuItemImage::create(kUnderlyingButtonImage, kUnderlyingButtonImage,
                                                     [this](engine::Ref*) { ++buttonTaps; });
        addChild(engine::Menu::createWithItem(button));
        return true;
    }
    const char* typeName() const override { return "UnderlyingLayer"; }
    // Adds one per call, however many touches the vector holds. The tests use a single finger, so
    // the count equals the number of touches that reached the layer.
    void touchesBegan(const std::vector<engine::Touch*>&) override { ++touchesSeen; }

    int buttonTaps = 0;
    int touchesSeen = 0;

protected:
    UnderlyingLayer() = default;
    // The constructor is protected, so the engine's factory needs this friendship to build the
    // layer.
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};

// One run of the process: a harness over the test pictures, the game state at its load values and
// a plain scene running underneath whatever popup a test opens.
class PopupProcess {
public:
    PopupProcess(const testing::MenuTestAssets& assets, const std::string& writableFolder = {},
                 const std::string& language = "en")
        : harness_(options(assets, writableFolder, language)) {
        resetApplicationForTests();
    }
    // A destructor's body runs before the members are destroyed, so the application is reset while
    // the harness still exists.
    ~PopupProcess() { resetApplicationForTests(); }

    engine::Harness& harness() { return harness_; }
    UnderlyingLayer* underlying() const { return underlying_; }

    void runUnderlyingScene() {
        engine::Scene* scene = engine::Scene::create();
        underlying_ = UnderlyingLayer::create();
        scene->addChild(underlying_);
        engine::Director::getInstance()->runWithScene(scene);
        harness_.step();
    }

    // As a language button does it; the events of building are cleared.
    LanguageSelection* openPopup() {
        LanguageSelection* popup = LanguageSelection::create();
        underlying_->addChild(popup, 500000);
        harness_.step();
        harness_.events().clear();
        return popup;
    }

    void tapDesign(engine::Vec2 designPoint) { harness_.tap(designPoint.x, designPoint.y); }
    // The tag is used as an index, so entry n of kLanguageButtons must be the button with tag n. A
    // tag past the end throws instead of reading beyond the table.
    void tapLanguage(int tag) { tapDesign(LanguageSelection::kLanguageButtons.at(tag).position); }
    void tapClose() { tapDesign(LanguageSelection::kCloseMenuPosition); }

    engine::Scene* runningScene() const { return engine::Director::getInstance()->getRunningScene(); }

private:
    static engine::Harness::Options options(const testing::MenuTestAssets& assets, const std::string& folder,
                                            const std::string& language) {
        engine::Harness::Options options;
        options.assetFolder = assets.folder();
        options.writableFolder = folder;
        options.language = language;
        return options;
    }

    engine::Harness harness_;
    // Not owned: the scene holds the layer. Choosing a language replaces that scene, so the
    // pointer must not be used after the next frame unless the test holds the scene itself.
    UnderlyingLayer* underlying_ = nullptr;
};

class LanguageSelectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        process_ = std::make_unique<PopupProcess>(assets_);
        // Set after the process is built, because its constructor puts the game state back to the
        // load values.
        var_chk_screen = kMenuScreen;
        process_->runUnderlyingScene();
    }
    void TearDown() override { process_.reset(); }

    PopupProcess& process() { return *process_; }
    engine::Harness& harness() { return process_->harness(); }

    // Declared before process_ so that it is destroyed later: the harness knows the folder only by
    // its path.
    testing::MenuTestAssets assets_{popupPictures()};
    std::unique_ptr<PopupProcess> process_;
};

// The item alone in a menu that is a direct child of the popup.
engine::MenuItemImage* itemOf(engine::Node* menu) {
    // Gives nullptr for a null menu, for an item count other than one and for an item of another
    // class, so a single check on the result covers the shape of the menu.
    if (!menu || menu->getChildrenCount() != 1) return nullptr;
    return dynamic_cast<engine::MenuItemImage*>(menu->getChildren().front());
}

TEST_F(LanguageSelectionTest, BuildingHidesTheHostOverlayAndLaysOutEveryMenuInOrder) {
    LanguageSelection* popup = LanguageSelection::create();
    ASSERT_NE(popup, nullptr);
    // Attached as a language button does it, so the scene's teardown cleans it up.
    process().underlying()->addChild(popup, 500000);
    EXPECT_EQ(harness().events().lines("host"), Lines{"host\thideMore"});
    EXPECT_TRUE(popup->isTouchEnabled());

    const DesignSpace space = DesignSpace::current();
    struct Expected {
        int tag;
        std::string image;
        engine::Vec2 designPosition;
        float scaleX, scaleY;
    };
    // Child order is part of the check: background, close button, then the languages in table
    // order. Since the z orders are equal, this order decides what is drawn on top, and the
    // background has to come first. It alone takes separate x and y scales; the buttons use one
    // factor for both and keep their proportions.
    std::vector<Expected> expected{
        {LanguageSelection::kBackgroundTag, "PopUp_Bg.png", {384, 512}, space.scaleX, space.scaleY},
        {LanguageSelection::kCloseTag, "PopUp_Close.png", {675, 850}, space.meanScale, space.meanScale},
    };
    for (const auto& button : LanguageSelection::kLanguageButtons)
        expected.push_back({button.tag, "Language_" + std::to_string(button.tag) + ".png", button.position,
                            space.meanScale * 0.6f, space.meanScale * 0.6f});

    const auto& menus = popup->getChildren();
    ASSERT_EQ(menus.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("menu " + std::to_string(i));
        const Expected& e = expected[i];
        EXPECT_EQ(menus[i]->getZOrder(), 0);
        EXPECT_EQ(menus[i]->getPosition(), space.point(e.designPosition.x, e.designPosition.y));
        engine::MenuItemImage* item = itemOf(menus[i]);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->getTag(), e.tag);
        // The menu carries the position and its item stays at the menu's origin.
        EXPECT_EQ(item->getPosition(), engine::Vec2(0, 0));
        EXPECT_FLOAT_EQ(item->getScaleX(), e.scaleX);
        EXPECT_FLOAT_EQ(item->getScaleY(), e.scaleY);
        EXPECT_EQ(item->getNormalImage()->imageName(), e.image);
        EXPECT_EQ(item->getSelectedImage()->imageName(), e.image);
    }

    // The box sits on the background item, centred in its content.
    engine::MenuItemImage* background = itemOf(menus[0]);
    const std::vector<engine::Node*> boxes = engine::findNodesByImage(background, "PopUp_Box.png");
    ASSERT_EQ(boxes.size(), 1u);
    engine::Node* box = boxes.front();
    EXPECT_EQ(box->getParent(), background);
    // The centre of the 768 by 1024 background picture. A child's position is in its parent's
    // unscaled pixels, so the window's scale does not enter here.
    EXPECT_EQ(box->getPosition(), engine::Vec2(384, 512));
}

// Every language, chosen by a tap where its button is drawn.
class LanguageChoiceTest : public LanguageSelectionTest, public ::testing::WithParamInterface<int> {};

TEST_P(LanguageChoiceTest, StoresTheChoiceTellsTheHostAndRestartsAtTheMainMenu) {
    const int tag = GetParam();
    const std::string t = std::to_string(tag);
    // The popup goes with its scene at the next frame; the test looks at it afterwards.
    const engine::RefPtr<LanguageSelection> popup(process().openPopup());
    // Holding the old scene keeps its address in use. The new scene cannot be allocated there, so
    // comparing the two pointers below is a real test.
    const engine::RefPtr<engine::Scene> before(process().runningScene());

    process().tapLanguage(tag);

    // The writes in their order, each flushed at once, with the host told in between.
    const Lines sequence = linesOfKinds(harness().events().lines(), {"store", "flush", "host"});
    const Lines expectedStart{
        "store\tIsLocalAppLanguage\ttrue",
        "flush",
        "store\tMyLanguageCode\t" + t,
        "flush",
        "host\tcall_multilang\t" + t,
        "store\tIsSeTLanguageManually\t1",
        "flush",
        "store\tLanguageTag\t" + t,
        "flush",
    };
    // The size is checked first because begin() + 9 on a shorter sequence would be undefined. Only
    // these nine lines are fixed; others may follow them.
    ASSERT_GE(sequence.size(), expectedStart.size());
    EXPECT_EQ(Lines(sequence.begin(), sequence.begin() + expectedStart.size()), expectedStart);
    EXPECT_EQ(popup->getPosition(), LanguageSelection::kParkedPosition);
    EXPECT_EQ(isLanguage, 1);
    EXPECT_EQ(var_lang_set, tag);

    harness().step(2);
    ASSERT_NE(process().runningScene(), before);
    EXPECT_EQ(process().runningScene()->layerClassName(), "HelloWorld");
    // The main menu resolves LanguageID again from the stored code and writes nothing itself.
    EXPECT_EQ(LanguageID, tag);
    EXPECT_EQ(harness().events().lines("store").size(), 4u);
    EXPECT_EQ(harness().events().lines("flush").size(), 4u);
}

// Range leaves out its end, so the tags run from 0 to kLanguageCount - 1.
INSTANTIATE_TEST_SUITE_P(EveryTag, LanguageChoiceTest,
                         ::testing::Range(0, LanguageSelection::kLanguageCount));

struct TitleCase {
    int tag;
    std::string title;
    bool hasCowAndHippo;
};

class ChosenLanguageTitleTest : public LanguageSelectionTest,
                                public ::testing::WithParamInterface<TitleCase> {};

TEST_P(ChosenLanguageTitleTest, TheMainMenuComesBackInTheChosenLanguageEvenFromARoom) {
    const TitleCase& c = GetParam();
    // Starting from the room value gives the last check its meaning: with the fixture's menu
    // value, var_chk_screen would read 1 at the end even if the main menu had not set it.
    var_chk_screen = kRoomScreen;
    process().openPopup();
    process().tapLanguage(c.tag);
    harness().step(2);

    ASSERT_EQ(process().runningScene()->layerClassName(), "HelloWorld");
    engine::Node* title = harness().findByImage(c.title);
    ASSERT_NE(title, nullptr);
    // The search begins at the title node, so a cow or hippo elsewhere in the scene would not
    // count.
    EXPECT_EQ(!engine::findNodesByImage(title, "maincow1.png").empty(), c.hasCowAndHippo);
    EXPECT_EQ(!engine::findNodesByImage(title, "mainhippo1.png").empty(), c.hasCowAndHippo);
    // Once from the popup, once from the rebuilt main menu.
    const Lines host = harness().events().lines("host");
    EXPECT_EQ(std::count(host.begin(), host.end(), "host\tcall_multilang\t" + std::to_string(c.tag)), 2);
    EXPECT_EQ(var_chk_screen, kMenuScreen);
}

INSTANTIATE_TEST_SUITE_P(Titles, ChosenLanguageTitleTest,
                         ::testing::Values(TitleCase{8, "Arabic.png", false},
                                           TitleCase{10, "maintital_QUILLAMORE.png", true},
                                           TitleCase{1, "French.png", false}),
                         test_support::namedBy([](const TitleCase& c) { return c.title; }));

TEST_F(LanguageSelectionTest, ClosingParksThePopupAndCallsShowMoreOnlyOnAMenuScreen) {
    struct Case {
        int screen;
        Lines host;
    };
    // The second round opens a new popup while the first is still a parked child of the same
    // layer. openPopup() clears the events, so each round reads only its own host lines.
    for (const Case& c : {Case{kMenuScreen, {"host\tshowMore"}}, Case{kRoomScreen, {}}}) {
        SCOPED_TRACE("var_chk_screen " + std::to_string(c.screen));
        var_chk_screen = c.screen;
        const int languageBefore = LanguageID;
        LanguageSelection* popup = process().openPopup();
        engine::Scene* scene = process().runningScene();

        process().tapClose();
        harness().step(2);

        EXPECT_EQ(harness().events().lines("host"), c.host);
        EXPECT_TRUE(harness().events().lines("store").empty());
        EXPECT_EQ(popup->getParent(), process().underlying());
        EXPECT_EQ(popup->getPosition(), LanguageSelection::kParkedPosition);
        EXPECT_EQ(process().runningScene(), scene);
        EXPECT_EQ(LanguageID, languageBefore);
    }
}

TEST_F(LanguageSelectionTest, TheOpenPopupSwallowsEveryTouchAndAClosedOneNone) {
    LanguageSelection* popup = process().openPopup();
    UnderlyingLayer* underlying = process().underlying();
    // The centre is on the scene's own button; the corner only on the scene's layer.
    const engine::Vec2 centre{384, 512};
    // In the 320 by 480 window this is about (25, 28). The 200-pixel button around the centre
    // (160, 240) begins at x 60 and y 140, so the point misses it.
    const engine::Vec2 corner{60, 60};

    process().tapDesign(centre);
    process().tapDesign(corner);
    EXPECT_EQ(underlying->buttonTaps, 0);
    EXPECT_EQ(underlying->touchesSeen, 0);
    EXPECT_EQ(popup->getPosition(), engine::Vec2(0, 0));
    EXPECT_TRUE(harness().events().lines("host").empty());
    EXPECT_TRUE(harness().events().lines("store").empty());

    process().tapClose();
    harness().events().clear();

    process().tapDesign(centre);
    process().tapDesign(corner);
    // The button's menu claims the first tap and the layer sees only the second, so two taps leave
    // each counter at 1.
    EXPECT_EQ(underlying->buttonTaps, 1);
    EXPECT_EQ(underlying->touchesSeen, 1);

    // Where a language button was drawn (tag 10: below the scene's button), nothing is chosen any more.
    process().tapLanguage(10);
    harness().step(2);
    EXPECT_EQ(underlying->touchesSeen, 2);
    EXPECT_TRUE(harness().events().lines("store").empty());
    EXPECT_EQ(process().runningScene()->layerClassName(), "UnderlyingLayer");
    EXPECT_EQ(popup->getParent(), underlying);

    // Touches no one claims reach the popup's own handlers: the end logs where the finger last was.
    harness().events().clear();
    harness().touchDown(192, 256);
    harness().step();
    harness().touchMove(384, 512);
    harness().step();
    harness().touchUp(384, 512);
    harness().step();
    // The log gives window coordinates: 384 * 320 / 768 = 160 and 512 * 480 / 1024 = 240. The
    // point where the finger went down would have given 80 and 120.
    EXPECT_TRUE(contains(harness().events().lines("log"), "log\tX==160.000000 ,240.000000"));
}

std::string makeTemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "language-restart-XXXXXX").string();
    // mkdtemp overwrites the six X characters in place and creates the folder, so it needs the
    // string's own writable buffer. An empty result means failure, and the caller has to check for
    // it before building paths.
    if (!::mkdtemp(pattern.data())) return {};
    return pattern;
}

TEST(LanguageSelectionRestartTest, TheChoiceSurvivesARestartOfTheProcess) {
    const testing::MenuTestAssets assets(popupPictures());
    const std::string folder = makeTemporaryFolder();
    ASSERT_FALSE(folder.empty());
    const std::string storePath = folder + "/" + engine::SqliteKeyValueStore::kFileName;

    {
        PopupProcess first(assets, folder, "fr");
        // Has to be in place before the tap, so that the popup's writes reach the file.
        engine::services().setStore(std::make_unique<engine::SqliteKeyValueStore>(storePath));
        var_chk_screen = kMenuScreen;
        first.runUnderlyingScene();
        first.openPopup();
        first.tapLanguage(8);
        first.harness().step(2);

        // Flushed while the process still runs: a second connection already reads the choice.
        const engine::SqliteKeyValueStore reader(storePath);
        // The default of -1 is no language tag, so a key that was not written cannot pass for a
        // choice.
        EXPECT_EQ(reader.getIntegerForKey("LanguageTag", -1), 8);
        EXPECT_EQ(reader.getIntegerForKey("MyLanguageCode", -1), 8);
    }
    {
        PopupProcess second(assets, folder, "fr");
        engine::services().setStore(std::make_unique<engine::SqliteKeyValueStore>(storePath));
        // Shows that the 8 left in the global by the first run is gone. The 8 expected below then
        // has to come from the file.
        ASSERT_EQ(LanguageID, 10);
        // This run opens no popup. It goes through rendererInit() and one frame, so the language
        // is read on the startup path.
        engine::Director::destroyInstance();
        rendererInit(640, 960);
        second.harness().step();

        // The French device loses to the stored choice.
        EXPECT_EQ(LanguageID, 8);
        EXPECT_EQ(currentLanguageNumber(), 10);
        EXPECT_EQ(isLanguage, 1);
        EXPECT_EQ(var_lang_set, 8);
    }
    std::error_code ignored;
    // This overload reports file-system errors through the error code instead of throwing, so a
    // failed cleanup does not fail the test.
    std::filesystem::remove_all(folder, ignored);
}

}  // namespace
}  // namespace quillamore
