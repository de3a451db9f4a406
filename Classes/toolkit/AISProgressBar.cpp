/*
 * Builds an upright progress bar by configuring an AISProgressTimerMulti and turning it.
 */
#include "toolkit/AISProgressBar.h"

#include "toolkit/AISProgressTimerMulti.h"

#include <engine/base/Director.h>

namespace {
constexpr float kDesignWidth = 768, kDesignHeight = 1024;

// Averages the width and height ratios to the design size: a 1536 x 1024 window gives (2 + 1) / 2
// = 1.5.
float meanScale() {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    return (win.width / kDesignWidth + win.height / kDesignHeight) / 2;
}
}  // namespace

AISProgressTimerMulti* AISProgressBar::addProgressBar(const char* picture, float low, float high,
                                                      float percentage, engine::Vec2 position) {
    AISProgressTimerMulti* bar = AISProgressTimerMulti::create(picture);
    if (!bar) return nullptr;
    // Turned clockwise, the bar's right end points down: growing from there fills upwards.
    bar->setMidpoint(engine::Vec2(1, 0.5f));
    // The state goes in before the percentage is set, so setPercentage can already match it.
    bar->addState(low, high, picture, 0);
    bar->setPercentage(percentage);
    bar->setRotation(90);
    bar->setScale(meanScale());
    bar->setPosition(position);
    return bar;
}
