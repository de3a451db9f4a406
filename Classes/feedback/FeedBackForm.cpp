#include "feedback/FeedBackForm.h"

#include "app/GameState.h"
#include "app/HostBridge.h"
#include "app/ScreenTable.h"
#include "feedback/FeedbackLayout.h"
#include "feedback/ShakeRule.h"
#include "toolkit/AISNavigation.h"
#include "toolkit/AISSound.h"

#include <engine/base/Director.h>
#include <engine/scene/RenderTexture.h>
#include <engine/services/Log.h>

namespace quillamore {

FeedBackForm* FeedBackForm::create() {
    return engine::createAutoreleased<FeedBackForm>();
}

bool FeedBackForm::init() {
    if (!Layer::init()) return false;
    setAccelerometerEnabled(true);
    return true;
}

void FeedBackForm::didAccelerate(const engine::Acceleration& acceleration) {
    const float threshold = shakeThreshold(engine::Director::getInstance()->getWinSize());
    if (!isShake(acceleration, threshold)) return;
    if (Check_Open != 1 || isBugOpen != 1) return;
    Check_Open = 2;
    AISSound::playEffect(feedback_layout::kShutterSound);
    Detect_Long_Press();
    engine::log("Open Web View......");
    HostBridge::hideAd();
}

void FeedBackForm::Detect_Long_Press() {
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    engine::RenderTexture* capture =
        engine::RenderTexture::create(static_cast<int>(window.width), static_cast<int>(window.height));
    if (capture) {
        capture->setPosition(engine::Vec2(window.width / 2, window.height / 2));
        capture->begin();
        capture->visitInto(getParent());
        capture->end();
        // A picture that cannot be saved leaves the screen without a screenshot, not without a screen.
        capture->saveToFile(feedback_layout::kScreenshotFile, false);
    }
    engine::Scene* feedback = makeScreen(ScreenId::Feedback);
    if (!feedback) {
        // No screen opened, so none will close: the latch must not stay shut for the rest of the run.
        engine::log("FeedBack: the feedback screen could not be built");
        Check_Open = 1;
        return;
    }
    AISNavigation::pushView(feedback);
}

}  // namespace quillamore
