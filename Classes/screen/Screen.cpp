/*
 * Holds the helpers screens share for scene extras, touch reading and picture placement. The
 * background helper is addScaledPicture with the window centre and separate x and y scales, so a
 * 768 x 1024 picture fills the window even when its proportions differ.
 */
#include "screen/Screen.h"

#include "app/ScreenTable.h"
#include "app/Settings.h"
#include "toolkit/AISImage.h"

#include <engine/input/Touch.h>
#include <engine/scene/Layer.h>
#include <engine/services/Log.h>

namespace quillamore {

void addSceneExtras(engine::Scene* scene) {
    // The feedback screen asks a child for an e-mail address, so only test and QA builds carry it.
    if (setting(Setting::FeedbackShake) != "1") return;
    if (engine::Layer* detector = createShakeDetector()) scene->addChild(detector);
}

bool firstTouchLocation(const std::vector<engine::Touch*>& touches, engine::Vec2& location) {
    // The caller's location is left untouched here, so an earlier point survives an empty set.
    if (touches.empty()) return false;
    location = touches.front()->getLocation();
    return true;
}

void logTouchLocation(engine::Vec2 location) {
    engine::log("Location X==%f", location.x);
    engine::log("Location Y==%f", location.y);
}

AISImage* addScaledPicture(engine::Node* parent, const char* file, engine::Vec2 at, float scaleX,
                           float scaleY) {
    AISImage* picture = AISImage::imageAdd(parent, file, at.x, at.y);
    if (picture) picture->setScale(scaleX, scaleY);
    return picture;
}

AISImage* addFullScaleBackground(engine::Node* parent, const char* file, const DesignSpace& space) {
    // The design centre (384, 512) maps to (160, 240) in a 320 x 480 window.
    return addScaledPicture(parent, file, space.point(DesignSpace::kWidth / 2, DesignSpace::kHeight / 2),
                            space.scaleX, space.scaleY);
}

}  // namespace quillamore
