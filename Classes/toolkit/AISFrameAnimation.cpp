/*
 * Turns an array of picture file names into a playable frame animation, keeping the array's order.
 */
#include "toolkit/AISFrameAnimation.h"

#include "toolkit/AISArray.h"
#include "toolkit/AISString.h"

#include <engine/actions/Animation.h>

engine::Animate* AISFrameAnimation::applyFrame(float delay, AISArray* names) {
    if (!names) return nullptr;
    engine::Animation* animation = engine::Animation::create();
    // The cast gives null for an entry that is not an AISString, so such entries add no frame.
    for (std::size_t i = 0; i < names->fetchObjectCount(); ++i)
        if (auto* name = dynamic_cast<AISString*>(names->fetchObject(i)))
            animation->addSpriteFrameWithFileName(name->fetchstring());
    if (animation->getFrames().empty()) return nullptr;
    animation->setDelayPerUnit(delay);
    return engine::Animate::create(animation);
}
