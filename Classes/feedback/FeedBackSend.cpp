// The feedback screen's Send: the address check, the composed picture, the request and its answer.

#include "app/GameState.h"
#include "app/HostBridge.h"
#include "app/HttpAnswerLog.h"
#include "app/Languages.h"
#include "app/PersistedKeys.h"
#include "app/Settings.h"
#include "feedback/Base64.h"
#include "feedback/DateStamp.h"
#include "feedback/EmailRule.h"
#include "feedback/FeedBack.h"
#include "feedback/FeedbackTexts.h"
#include "feedback/ReportBody.h"
#include "toolkit/AISMemoryManagement.h"
#include "toolkit/AISNavigation.h"

#include <engine/scene/Menu.h>
#include <engine/scene/RenderTexture.h>
#include <engine/scene/Sprite.h>
#include <engine/services/HttpClient.h>
#include <engine/services/HttpRequest.h>
#include <engine/services/HttpResponse.h>
#include <engine/services/Log.h>
#include <engine/services/Services.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace quillamore {

namespace layout = feedback_layout;

namespace {

// The whole file, or nothing when it cannot be read or is empty or larger than limit.
std::optional<std::vector<std::uint8_t>> readWholeFile(const std::filesystem::path& path, std::size_t limit) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error || size == 0 || size > limit) return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    if (!file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
        return std::nullopt;
    return bytes;
}

}  // namespace

bool FeedBack::isBusy() const {
    return spinner->isVisible();
}

void FeedBack::setInputsOn(bool on) {
    for (engine::EditBox* box : {emailBox, descriptionBox}) box->setTouchEnabled(on);
    for (engine::Menu* menu : {cancelMenu, sendMenu}) menu->setTouchEnabled(on);
    closeMenu->setEnabled(on);
    spinner->setVisible(!on);
}

void FeedBack::Call_FeedBack_Send(engine::Ref*) {
    const MessageText& invalid = feedbackTexts(languageNumber).invalidEmail;
    const std::string email = emailBox->getText();
    const bool valid = isValidEmailAddress(email);
    const bool nothingStored = engine::services().store().getStringForKey(kKeyEmailAddress).empty();
    if (!valid && nothingStored) {
        // Asked to send before any address was typed: show where to type it first.
        if (isTextPanelShown()) {
            showMessage(invalid);
            rejectEmail();
        } else {
            showTextPanel();
        }
        return;
    }
    if (!valid) {
        showMessage(invalid);
        rejectEmail();
        return;
    }
    storeString(kKeyEmailAddress, email);
    engine::log("Request Send");
    sendReport();
}

std::optional<std::vector<std::uint8_t>> FeedBack::composedPicture() {
    AISMemoryManagement::releaseAllImageCatch();
    AISMemoryManagement::releaseUnusedImageCatch();
    engine::RenderTexture* picture = engine::RenderTexture::create(static_cast<int>(space.window.width),
                                                                   static_cast<int>(space.window.height));
    if (!picture) return std::nullopt;
    picture->setPosition(space.point(layout::kCentre));
    picture->begin();
    picture->visitInto(screenshot);
    picture->visitInto(canvas);
    picture->end();
    if (!picture->saveToFile(layout::kComposedPictureFile, true)) return std::nullopt;
    // What goes out is what the file holds, so the service gets exactly the saved picture.
    const std::filesystem::path path =
        std::filesystem::path(engine::services().platform().writableFolder()) / layout::kComposedPictureFile;
    auto bytes = readWholeFile(path, kMaxPictureBytes);
    if (!bytes) engine::log("FeedBack: cannot read back \"%s\"", path.string().c_str());
    return bytes;
}

bool FeedBack::sendReport() {
    const std::string endpoint = setting(Setting::FeedbackEndpoint);
    if (endpoint.empty()) {
        engine::log("Feedback report off: QUILLAMORE_FEEDBACK_ENDPOINT is empty");
        return false;
    }
    const std::optional<std::vector<std::uint8_t>> picture = composedPicture();
    if (!picture) {
        // Nothing half-built goes out; the drawing and the texts stay for another try.
        showMessage(feedbackTexts(languageNumber).error);
        return false;
    }

    setInputsOn(false);
    const DateStamp* stamp = DateStamp::createWithCurrentTime();
    BugReport report;
    report.email = emailBox->getText();
    report.description = descriptionBox->getText();
    report.screenshotBase64 = base64_encode(picture->data(), picture->size());
    if (stamp)
        report.deviceDateTime = deviceDateTime(stamp->getYear(), stamp->getMonth(), stamp->getDay(),
                                               stamp->getHours(), stamp->getMinutes(), stamp->getSeconds());
    const std::string body = reportBody(report, setting(Setting::FeedbackNamespace));

    engine::HttpRequest* request = engine::HttpRequest::create();
    if (!request) {
        setInputsOn(true);
        return false;
    }
    request->setUrl(endpoint);
    request->setMethod(engine::HttpMethod::Post);
    request->setHeaders({kReportContentType});
    request->setRequestData(body.data(), body.size());
    request->setTag(kReportTag);
    // The request holds this layer until its answer has been handled.
    request->setResponseCallback(this, httpresponse_selector(FeedBack::onHttpRequestCompleted));
    engine::services().http().send(request);
    return true;
}

void FeedBack::onHttpRequestCompleted(engine::HttpClient*, engine::HttpResponse* response) {
    if (!response) return;
    const int code = logAnswerStatus(*response);
    engine::log("Open Web View......");
    HostBridge::showAd();

    const FeedbackTexts& texts = feedbackTexts(languageNumber);
    if (code == 200) {
        Check_Open = 1;
        showMessage(texts.thanks);
        AISNavigation::popView();
        spinner->setVisible(false);
    } else if (!response->isSucceed()) {
        // The screen stays open with everything the player made, ready for another try or Cancel.
        showMessage(texts.error);
        logTransferFailure(*response);
        setInputsOn(true);
    } else {
        // The service's own refusal: no message, but the player is not left locked out.
        setInputsOn(true);
    }
    if (response->isSucceed()) dumpAnswerBody(*response);
}

}  // namespace quillamore
