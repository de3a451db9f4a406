// Send: the address gate, the request, the picture it carries, and each kind of answer.

#include "FeedbackScreenTest.h"
#include "PngRead.h"
#include "XmlReader.h"

#include "app/Languages.h"
#include "feedback/Base64.h"

#include <engine/resources/Image.h>
#include <engine/scene/EditBox.h>
#include <engine/scene/Menu.h>
#include <engine/scene/RenderTexture.h>
#include <engine/services/HttpRequest.h>
#include <engine/services/RecordingHttpClient.h>
#include <engine/services/RecordingPlatform.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace quillamore {
namespace {

using testing::contains;
using testing::FeedbackScreenTest;
using testing::Lines;
using testing::readXml;

// Drives the feedback screen's Send button through the headless harness and checks what leaves the
// game and what state the screen is left in. The fixture points the endpoint at a loopback
// address, opens the screen with a shake and fills it in; a test then sets the canned answer, taps
// Send and reads the recorded requests and event lines. The answer has to be set before the tap.
// Outcomes that keep the screen open are checked with expectInputsOn, which ties the busy flag to
// the inputs.
constexpr const char* kEndpoint = "http://127.0.0.1:9/Feedback.asmx";

// The two results are independent: succeeded says whether the transfer went through, code is the
// HTTP status. So (500, true) is a service that answered with a refusal, and (0, false, error) is
// a transfer that got no answer at all.
engine::HttpResponseData answer(long code, bool succeeded, std::string error = {}) {
    engine::HttpResponseData data;
    data.succeeded = succeeded;
    data.responseCode = code;
    data.error = std::move(error);
    return data;
}

// Copies the raw pixels into a string that outlives the image, so two pictures compare byte for
// byte with ==.
std::string canvasBytes(engine::RenderTexture* canvas) {
    engine::Image image = canvas->newImage();
    return std::string(reinterpret_cast<const char*>(image.data()), image.byteCount());
}

class FeedbackSendTest : public FeedbackScreenTest {
protected:
    // An open screen with a stroke and both texts typed, the panel shown.
    FeedBack* openFilledScreen() {
        FeedBack* feedback = openScreen();
        // A null return means the shake opened no screen; callers assert on it before going
        // further.
        if (!feedback) return nullptr;
        drag({200, 300}, {500, 600});
        tap(testing::kTextTool);
        feedback->emailField()->setTextAsTyped("child@example.org");
        // The angle brackets, ampersand and quotes make the request body depend on escaping; the
        // text must read back unchanged.
        feedback->descriptionField()->setTextAsTyped("The tap <keeps> running & \"running\"");
        // Drops the lines logged while opening and typing, so the lines a test reads come from
        // Send onwards.
        clearEvents();
        return feedback;
    }
    const std::vector<engine::RefPtr<engine::HttpRequest>>& sent() { return harness_.http().sentRequests(); }
    void answerWith(engine::HttpResponseData data) {
        // The answer is captured by value because the parameter is gone when the request arrives;
        // repeated sends get the same answer.
        harness_.http().setResponder([data](const engine::HttpRequest&) { return data; });
    }
    void expectInputsOn(FeedBack* feedback, bool on) {
        EXPECT_EQ(feedback->isBusy(), !on);
        EXPECT_EQ(feedback->emailField()->isTouchEnabled(), on);
        EXPECT_EQ(feedback->descriptionField()->isTouchEnabled(), on);
        std::size_t menusOn = 0;
        // The cast is unchecked, so only menus may sit at z-order 26. Both must agree: a count of
        // 1 fails whether on or off is expected.
        for (engine::Node* child : feedback->getChildren())
            if (child->getZOrder() == 26)
                menusOn += static_cast<engine::Menu*>(child)->isTouchEnabled() ? 1 : 0;
        EXPECT_EQ(menusOn, on ? 2u : 0u);
    }

    // Set as members, the variables are in place before the test body opens a screen.
    ScopedEnv endpoint_{"QUILLAMORE_FEEDBACK_ENDPOINT", kEndpoint};
    ScopedEnv namespace_{"QUILLAMORE_FEEDBACK_NAMESPACE", "http://tempuri.org/"};
};

TEST_F(FeedbackSendTest, TheReportCarriesBothTextsAndTheSavedPictureInOneRequest) {
    FeedBack* feedback = openFilledScreen();
    ASSERT_NE(feedback, nullptr);
    // Captures by reference, so it must be called while this test body is still running.
    harness_.http().setResponder([&](const engine::HttpRequest&) {
        // Busy while the answer is on its way.
        expectInputsOn(feedback, false);
        return answer(200, true);
    });
    tap(testing::kSend);
    // Checked without a step in between: the request is recorded during the tap itself. The assert
    // also guards the front() below.
    ASSERT_EQ(sent().size(), 1u);
    const engine::HttpRequest& request = *sent().front();
    EXPECT_EQ(request.getMethod(), engine::HttpMethod::Post);
    EXPECT_EQ(request.getUrl(), kEndpoint);
    EXPECT_EQ(request.getHeaders(), std::vector<std::string>{"Content-Type: text/xml"});
    EXPECT_EQ(request.getTag(), "POST test1");
    EXPECT_EQ(lines("store"), Lines{"store\tEmailAddress\tchild@example.org"});
    EXPECT_EQ(lines("log").front(), "log\tRequest Send");

    const std::string body(request.getRequestData().begin(), request.getRequestData().end());
    const testing::XmlDocument document = readXml(body);
    ASSERT_TRUE(document.wellFormed) << document.error;
    EXPECT_EQ(document.find("Email")->text, "child@example.org");
    EXPECT_EQ(document.find("Description")->text, "The tap <keeps> running & \"running\"");
    EXPECT_EQ(document.find("InsertBugReport")->attributes.at("xmlns"), "http://tempuri.org/");

    // The Base64 text is exactly the file saved beside the store, a picture with its alpha channel.
    const std::string path = harness_.writableFolder() + "/Save_FeedBack_Image.png";
    std::ifstream file(path, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // Without this, an empty file would match an empty element in the comparison below.
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(document.find("ScreenShotBase64")->text,
              base64_encode(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()));
    const engine::Image picture = test_support::readPngFile(path);
    ASSERT_TRUE(picture);
    EXPECT_EQ(test_support::pngColourType(path), test_support::kPngRgba);
    EXPECT_EQ(picture.width(), 320);

    // Thanks, closed, re-armed.
    harness_.step(2);
    EXPECT_EQ(lines("msgbox"),
              Lines{"msgbox\tThank You\tYour feedback has been received. Thank you for helping "
                    "us to improve."});
    EXPECT_EQ(lines("host"), (Lines{"host\tgetAd", "host\tadshow"}));
    // The same scene object runs again, not a rebuilt one.
    EXPECT_EQ(harness_.runningScene(), underlying_);
    // Check_Open is 1 once the screen has closed and a shake can open it again; it stays 2 while
    // the screen is up.
    EXPECT_EQ(Check_Open, 1);
    EXPECT_NE(shakeOpen(), nullptr);
}

TEST_F(FeedbackSendTest, ARefusalFromTheServiceHandsTheScreenBackWithoutAMessage) {
    FeedBack* feedback = openFilledScreen();
    ASSERT_NE(feedback, nullptr);
    answerWith(answer(500, true));
    tap(testing::kSend);
    harness_.step(2);
    EXPECT_EQ(screen(), feedback);
    EXPECT_EQ(lines("msgbox"), Lines{});
    EXPECT_TRUE(contains(lines("log"), "log\tresponse code: HTTP Status Code: 500, tag = POST test1"));
    expectInputsOn(feedback, true);
    // Send works again.
    tap(testing::kSend);
    // The list accumulates, so 2 is the refused request plus the new one, which a screen still
    // busy would not have sent.
    EXPECT_EQ(sent().size(), 2u);
}

TEST_F(FeedbackSendTest, AFailedTransferKeepsTheScreenItsDrawingAndTextsForAnotherTry) {
    FeedBack* feedback = openFilledScreen();
    ASSERT_NE(feedback, nullptr);
    // Taken before Send, to compare with the canvas after the failure.
    const std::string drawing = canvasBytes(feedback->drawingCanvas());
    answerWith(answer(0, false, "Couldn't connect to server"));
    tap(testing::kSend);
    harness_.step(2);
    EXPECT_EQ(screen(), feedback);
    EXPECT_EQ(lines("msgbox"), Lines{"msgbox\tAlert\tSomething is wrong, Please try again later!!"});
    EXPECT_TRUE(contains(lines("log"), "log\terror buffer: Couldn't connect to server"));
    expectInputsOn(feedback, true);
    EXPECT_EQ(canvasBytes(feedback->drawingCanvas()), drawing);
    EXPECT_EQ(feedback->descriptionField()->getText(), "The tap <keeps> running & \"running\"");
    EXPECT_TRUE(feedback->isTextPanelShown());
    EXPECT_EQ(Check_Open, 2);

    tap(testing::kCancel);
    harness_.step();
    EXPECT_EQ(Check_Open, 1);
    EXPECT_NE(shakeOpen(), nullptr);
}

TEST_F(FeedbackSendTest, APictureThatCannotBeSavedSendsNothing) {
    FeedBack* feedback = openFilledScreen();
    ASSERT_NE(feedback, nullptr);
    // A folder where the picture should go: the save fails as on a read-only or full data folder.
    std::filesystem::create_directory(harness_.writableFolder() + "/Save_FeedBack_Image.png");
    tap(testing::kSend);
    // No step is needed: the failed save is reported within the tap.
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(lines("msgbox"), Lines{"msgbox\tAlert\tSomething is wrong, Please try again later!!"});
    EXPECT_EQ(screen(), feedback);
    expectInputsOn(feedback, true);
}

TEST_F(FeedbackSendTest, WithoutAnEndpointSendLogsOnceAndKeepsTheReport) {
    // Overrides the fixture's endpoint for this test and is destroyed before the fixture's own
    // members, so the values are restored in reverse order.
    const ScopedEnv off("QUILLAMORE_FEEDBACK_ENDPOINT", "");
    FeedBack* feedback = openFilledScreen();
    ASSERT_NE(feedback, nullptr);
    tap(testing::kSend);
    harness_.step(2);
    EXPECT_TRUE(sent().empty());
    // Compares the whole list, so a repeated or additional log line fails too.
    EXPECT_EQ(lines("log"), (Lines{"log\tRequest Send",
                                   "log\tFeedback report off: QUILLAMORE_FEEDBACK_ENDPOINT is empty"}));
    EXPECT_EQ(screen(), feedback);
    expectInputsOn(feedback, true);
}

TEST_F(FeedbackSendTest, WithNoAddressAnywhereSendFirstShowsTheFieldsThenAsks) {
    FeedBack* feedback = openScreen();
    ASSERT_NE(feedback, nullptr);
    const Lines invalid{"msgbox\tAlert\tPlease enter a valid email to allow us to get back to you."};
    clearEvents();
    // With the panel closed and no address, the first tap only opens the panel; the second, with
    // the panel open, brings the message and turns the field red.
    tap(testing::kSend);
    EXPECT_TRUE(feedback->isTextPanelShown());
    EXPECT_EQ(lines("msgbox"), Lines{});
    tap(testing::kSend);
    EXPECT_EQ(lines("msgbox"), invalid);
    EXPECT_EQ(feedback->emailField()->getColor(), (engine::Color3B{255, 0, 0}));

    // An invalid address typed (and so stored) is refused with the message, panel shown or not.
    feedback->emailField()->setTextAsTyped("child");
    tap(testing::kClosePanel);
    clearEvents();
    // "child" has no at sign, so it fails the address rule. As an address now exists, Send goes
    // straight to the message and leaves the panel closed.
    tap(testing::kSend);
    EXPECT_EQ(lines("msgbox"), invalid);
    EXPECT_FALSE(feedback->isTextPanelShown());
    // Nothing clears the list, so this covers all three taps.
    EXPECT_TRUE(sent().empty());
}

}  // namespace
}  // namespace quillamore
