// The shake detector, the drawing, the palette, the text panel and the e-mail field.

#include "FeedbackScreenTest.h"
#include "PngRead.h"

#include "app/Languages.h"

#include <engine/resources/Image.h>
#include <engine/scene/EditBox.h>
#include <engine/scene/Menu.h>
#include <engine/scene/RenderTexture.h>
#include <engine/scene/Sprite.h>
#include <engine/services/RecordingKeyValueStore.h>
#include <engine/services/Services.h>

#include <cmath>
#include <cstring>
#include <filesystem>

namespace quillamore {
namespace {

using testing::FeedbackScreenTest;
using testing::Lines;

struct Rgba {
    std::uint8_t r, g, b, a;
};

// The placeholder brush is a dot of nearly white, so the stroke shows the brush colour within a step.
void expectColour(const Rgba& pixel, engine::Color3B colour) {
    EXPECT_NEAR(pixel.r, colour.r, 3);
    EXPECT_NEAR(pixel.g, colour.g, 3);
    EXPECT_NEAR(pixel.b, colour.b, 3);
}

Rgba pixelAt(const engine::Image& picture, int x, int y) {
    const engine::Color4B c = picture.pixelAt(x, y);
    return Rgba{c.r, c.g, c.b, c.a};
}

TEST_F(FeedbackScreenTest, ShakeOpensTheScreenOnceAndCancelReArmsIt) {
    var_chk_screen = 1;
    startUnderlyingScene();
    harness_.accelerate(1.875f, -1.875f, 1.875f);  // exactly at the threshold
    harness_.step(2);
    EXPECT_EQ(screen(), nullptr);
    EXPECT_EQ(Check_Open, 1);

    clearEvents();
    ASSERT_NE(shakeOpen(), nullptr);
    EXPECT_EQ(Check_Open, 2);
    EXPECT_EQ(lines("audio").front().rfind("audio\teffect\tFeedback-ShutterSound.ogg\tloop=0", 0), 0u);
    EXPECT_EQ(lines("host"), (Lines{"host\thideMore", "host\tgetAd", "host\tadhide"}));
    EXPECT_EQ(lines("msgbox"), Lines{"msgbox\tAlert\tDraw on the screenshot to highlight it or add text."});

    // The capture: the scene underneath, every pixel opaque, no alpha channel in the file.
    const std::string capture = harness_.writableFolder() + "/FeddBackImage.png";
    const engine::Image picture = test_support::readPngFile(capture);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture.width(), 320);
    EXPECT_EQ(picture.height(), 480);
    EXPECT_EQ(test_support::pngColourType(capture), test_support::kPngRgb);
    const Rgba centre = pixelAt(picture, 160, 240);
    EXPECT_EQ((std::vector<int>{centre.r, centre.g, centre.b}), (std::vector<int>{30, 160, 90}));

    // Open: the detector in the scene underneath hears nothing, and a shake would be ignored anyway.
    harness_.accelerate(3, 3, 3);
    harness_.step(2);
    EXPECT_EQ(engine::Director::getInstance()->getSceneCount(), 2u);

    clearEvents();
    tap(testing::kCancel);
    harness_.step();
    EXPECT_EQ(harness_.runningScene(), underlying_);
    EXPECT_EQ(Check_Open, 1);
    EXPECT_EQ(lines("host"), (Lines{"host\tshowMore", "host\tgetAd", "host\tadshow"}));
    EXPECT_NE(shakeOpen(), nullptr);
}

// A shake and a scene change in one frame (a button's, the host's back): the screen is replaced before
// it ever shows, and the detector of the next scene opens it again.
TEST_F(FeedbackScreenTest, AScreenReplacedBeforeItShowsReArmsTheDetector) {
    startUnderlyingScene();
    harness_.accelerate(3, 3, 3);
    engine::Scene* next = engine::Scene::create();
    next->addChild(FeedBackForm::create());
    engine::Director::getInstance()->replaceScene(next);
    harness_.step(2);
    EXPECT_EQ(harness_.runningScene(), next);
    EXPECT_EQ(engine::Director::getInstance()->getSceneCount(), 2u);  // under it, the scene shaken
    EXPECT_EQ(Check_Open, 1);
    EXPECT_NE(shakeOpen(), nullptr);
}

TEST_F(FeedbackScreenTest, CancelOverARoomLeavesTheMenuOverlaysAlone) {
    var_chk_screen = 10;
    openScreen();
    clearEvents();
    tap(testing::kCancel);
    EXPECT_EQ(lines("host"), (Lines{"host\tgetAd", "host\tadshow"}));
}

// Canvas pixels that are not transparent.
std::vector<std::pair<int, int>> drawnPixels(engine::RenderTexture* canvas) {
    engine::Image image = canvas->newImage();
    std::vector<std::pair<int, int>> drawn;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (pixelAt(image, x, y).a != 0) drawn.emplace_back(x, y);
    return drawn;
}

TEST_F(FeedbackScreenTest, AStrokeDrawsOnlyAlongItsPathAndHidesTheControlsWhileItLasts) {
    FeedBack* feedback = openScreen();
    ASSERT_NE(feedback, nullptr);
    engine::RenderTexture* canvas = feedback->drawingCanvas();
    EXPECT_TRUE(drawnPixels(canvas).empty());

    // From (200, 500) to (500, 500) in design space: window y 234.4, x 83.3 to 208.3.
    harness_.touchDown(200, 500);
    harness_.step();
    harness_.touchMove(350, 500);
    harness_.step();
    // Cancel and Send (z 26), the bars (z 15), the tools (the shown z 23 node).
    std::vector<engine::Node*> controls;
    for (engine::Node* child : feedback->getChildren()) {
        const int z = child->getZOrder();
        if (z == 26 || z == 15 ||
            (z == 23 && dynamic_cast<engine::Menu*>(child) && child->getChildrenCount() == 3))
            controls.push_back(child);
    }
    ASSERT_EQ(controls.size(), 5u);
    for (engine::Node* control : controls) EXPECT_FALSE(control->isVisible());
    harness_.touchMove(500, 500);
    harness_.step();
    harness_.touchUp(500, 500);
    harness_.step();
    for (engine::Node* control : controls) EXPECT_TRUE(control->isVisible());

    // Rows count from the top in the image: window y 234.4 is row 480 - 234.4.
    const float brushHalf = 64 * ((320.0f / 768 + 480.0f / 1024) / 2) / 4 / 2;
    const float rowY = 480 - 500 * 480.0f / 1024, left = 200 * 320.0f / 768, right = 500 * 320.0f / 768;
    const auto drawn = drawnPixels(canvas);
    ASSERT_GT(drawn.size(), static_cast<std::size_t>((right - left) * brushHalf));
    for (const auto& [x, y] : drawn) {
        const float px = x + 0.5f, py = y + 0.5f;
        const float dx = px < left ? left - px : (px > right ? px - right : 0);
        ASSERT_LE(std::hypot(dx, py - rowY), brushHalf + 1) << x << "," << y;
    }
    // The brush's colour where the stroke runs, and the picture underneath untouched.
    engine::Image image = canvas->newImage();
    expectColour(pixelAt(image, 146, static_cast<int>(rowY)), {200, 63, 44});

    // The eraser wipes every stroke; the screenshot stays.
    tap(testing::kEraser);
    EXPECT_TRUE(drawnPixels(canvas).empty());
    EXPECT_TRUE(feedback->getChildren().front()->isVisible());
}

TEST_F(FeedbackScreenTest, AColourClosesThePaletteAndTheNextStrokeUsesIt) {
    FeedBack* feedback = openScreen();
    ASSERT_NE(feedback, nullptr);
    tap(testing::kPen);
    EXPECT_FALSE(feedback->isPaletteClosed());
    tap(testing::kSecondColour);
    EXPECT_TRUE(feedback->isPaletteClosed());
    EXPECT_EQ(feedback->brushSprite()->getColor(), (engine::Color3B{40, 91, 152}));
    drag({200, 500}, {500, 500});
    engine::Image image = feedback->drawingCanvas()->newImage();
    expectColour(pixelAt(image, 146, static_cast<int>(480 - 500 * 480.0f / 1024)), {40, 91, 152});
    // The pen toggles: open, then closed again.
    tap(testing::kPen);
    tap(testing::kPen);
    EXPECT_TRUE(feedback->isPaletteClosed());
}

TEST_F(FeedbackScreenTest, WhileTheTextPanelShowsNothingDrawsAndTheToolsRest) {
    FeedBack* feedback = openScreen();
    ASSERT_NE(feedback, nullptr);
    // Hidden, each field waits one window height under its place: (W / 2, 800 sy - H) and (W / 2, H / 2 - H).
    const auto expectHidden = [&] {
        EXPECT_NEAR(feedback->emailField()->getPositionY(), 800 * 480.0f / 1024 - 480, 1e-3);
        EXPECT_NEAR(feedback->descriptionField()->getPositionY(), 240 - 480, 1e-3);
        EXPECT_NEAR(feedback->descriptionField()->getPositionX(), 160, 1e-3);
    };
    expectHidden();
    drag({200, 300}, {500, 300});
    const auto before = drawnPixels(feedback->drawingCanvas());
    ASSERT_FALSE(before.empty());

    tap(testing::kTextTool);
    ASSERT_TRUE(feedback->isTextPanelShown());
    EXPECT_NEAR(feedback->emailField()->getPositionY(), 800 * 480.0f / 1024, 1e-3);
    EXPECT_NEAR(feedback->descriptionField()->getPositionY(), 240 + 30 * 480.0f / 1024, 1e-3);
    drag({100, 150}, {700, 150});
    tap(testing::kEraser);
    tap(testing::kPen);
    EXPECT_EQ(drawnPixels(feedback->drawingCanvas()), before);
    EXPECT_TRUE(feedback->isPaletteClosed());

    tap(testing::kClosePanel);
    EXPECT_FALSE(feedback->isTextPanelShown());
    expectHidden();
    tap(testing::kEraser);
    EXPECT_TRUE(drawnPixels(feedback->drawingCanvas()).empty());
}

TEST_F(FeedbackScreenTest, TheAddressIsStoredAsTypedAndTintedByTheRule) {
    FeedBack* feedback = openScreen();
    ASSERT_NE(feedback, nullptr);
    engine::EditBox* email = feedback->emailField();
    EXPECT_EQ(email->getColor(), (engine::Color3B{255, 0, 0}));

    clearEvents();
    email->setTextAsTyped("child@example");
    EXPECT_EQ(email->getColor(), (engine::Color3B{255, 0, 0}));
    email->setTextAsTyped("child@example.org");
    EXPECT_EQ(email->getColor(), (engine::Color3B{255, 255, 255}));
    EXPECT_EQ(lines("store"),
              (Lines{"store\tEmailAddress\tchild@example", "store\tEmailAddress\tchild@example.org"}));
    EXPECT_EQ(lines("flush").size(), 2u);
    EXPECT_EQ(lines("msgbox"), Lines{});

    // Ending on an invalid address says so, and stores it all the same.
    email->setTextAsTyped("child.example@org");
    clearEvents();
    email->endEditing();
    EXPECT_EQ(lines("msgbox"),
              Lines{"msgbox\tAlert\tPlease enter a valid email to allow us to get back to you."});
    EXPECT_EQ(lines("store"), Lines{"store\tEmailAddress\tchild.example@org"});
    EXPECT_EQ(email->getPlaceholderFontColor(), (engine::Color3B{255, 255, 255}));

    // The description field is not judged.
    clearEvents();
    feedback->descriptionField()->setTextAsTyped("x");
    feedback->descriptionField()->endEditing();
    EXPECT_EQ(lines("store"), Lines{});
    EXPECT_EQ(lines("msgbox"), Lines{});
}

TEST_F(FeedbackScreenTest, TheStoredAddressComesBackRedUntilItPasses) {
    startUnderlyingScene();
    auto repeated = [](const std::string& piece, int times) {
        std::string text;
        for (int i = 0; i < times; ++i) text += piece;
        return text;
    };
    // The field holds at most 254 characters (code points), whatever the store held.
    const struct {
        std::string stored;
        std::string shown;
        engine::Color3B tint;
    } cases[] = {
        {"not-an-address", "not-an-address", {255, 0, 0}},
        {"child@example.org", "child@example.org", {255, 255, 255}},
        {repeated("a", 300) + "@example.org", repeated("a", 254), {255, 0, 0}},
        {repeated("\u00fc", 300), repeated("\u00fc", 254), {255, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.size());
        engine::services().store().setStringForKey(kKeyEmailAddress, c.stored);
        FeedBack* feedback = shakeOpen();
        ASSERT_NE(feedback, nullptr);
        EXPECT_EQ(feedback->emailField()->getText(), c.shown);
        EXPECT_EQ(feedback->emailField()->getColor(), c.tint);
        tap(testing::kCancel);
        harness_.step();
    }
}

class FrenchFeedbackScreenTest : public FeedbackScreenTest {
protected:
    FrenchFeedbackScreenTest() : FeedbackScreenTest("fr") {}
};

TEST_F(FrenchFeedbackScreenTest, TextsFollowTheLanguage) {
    FeedBack* feedback = openScreen();
    ASSERT_NE(feedback, nullptr);
    EXPECT_EQ(lines("msgbox").back(),
              "msgbox\talerte\tDessiner sur la capture d'écran pour le sélectionner ou ajouter du texte.");
    EXPECT_EQ(feedback->emailField()->getPlaceHolder(), "Entrez votre e-mail ...");
    EXPECT_NE(harness_.findByImage("Feedback-pen@2x~ipad.png"), nullptr);
}

}  // namespace
}  // namespace quillamore
