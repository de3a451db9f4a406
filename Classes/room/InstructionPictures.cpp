/*
 * Builds one picture per tool at a shared waiting point and slides each in and out with an eased
 * move. The public calls take a tool number from 1 and look it up through picture(), where null
 * means nothing happens, so calls made before build are harmless. One flag per tool limits
 * slideInOnce to a single slide until rearm clears it.
 */
#include "room/InstructionPictures.h"

#include "screen/Screen.h"

#include "toolkit/AISEases.h"
#include "toolkit/AISImage.h"
#include "toolkit/AISMoveTo.h"
#include "toolkit/AISString.h"

#include <engine/actions/EaseBack.h>

namespace quillamore {

namespace {
constexpr float kSlideSeconds = 0.5f;
}

void InstructionPictures::build(engine::Node* layer, const InstructionSlide& slide, int toolCount,
                                const DesignSpace& space) {
    slide_ = slide;
    space_ = space;
    pictures_.assign(static_cast<std::size_t>(toolCount), nullptr);
    flags_.assign(static_cast<std::size_t>(toolCount), 0);
    const engine::Vec2 at = space.point(slide.waiting);
    for (int tool = 1; tool <= toolCount; ++tool) {
        pictures_[static_cast<std::size_t>(tool - 1)] =
            addScaledPicture(layer, AISString::stringWithFormat(slide.pictureFormat, tool)->fetchstring(), at,
                             space.scaleX, space.scaleY);
    }
}

AISImage* InstructionPictures::picture(int tool) const {
    // With three tools, 3 reads index 2, while 0 and 4 give null.
    if (tool < 1 || tool > static_cast<int>(pictures_.size())) return nullptr;
    return pictures_[static_cast<std::size_t>(tool - 1)];
}

void InstructionPictures::slideTo(int tool, engine::Vec2 design) {
    AISImage* shown = picture(tool);
    if (!shown) return;
    // A slide still running is dropped first, so a picture turned round midway leaves from where
    // it is instead of being pulled by two moves.
    shown->stopAllActions();
    const engine::Vec2 to = space_.point(design);
    shown->runAction(AISEaseBackInOut::applyAction(AISMoveTo::applyMove(kSlideSeconds, to.x, to.y)));
}

void InstructionPictures::slideInOnce(int tool) {
    if (!picture(tool) || cameIn(tool)) return;
    slideTo(tool, slide_.shown);
    markCameIn(tool);
}

void InstructionPictures::slideOut(int tool) {
    // The flag stays at 1, so slideInOnce does nothing more until rearm.
    slideTo(tool, slide_.waiting);
}

void InstructionPictures::rearm(int tool) {
    if (picture(tool)) flags_[static_cast<std::size_t>(tool - 1)] = 0;
}

bool InstructionPictures::cameIn(int tool) const {
    return picture(tool) && flags_[static_cast<std::size_t>(tool - 1)] == 1;
}

void InstructionPictures::markCameIn(int tool) {
    if (picture(tool)) flags_[static_cast<std::size_t>(tool - 1)] = 1;
}

}  // namespace quillamore
