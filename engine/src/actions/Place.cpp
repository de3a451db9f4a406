/*
 * Puts the target at a fixed position on update, whatever the progress value; without a target
 * nothing happens.
 */
#include <engine/actions/Place.h>
#include <engine/scene/Node.h>

namespace engine {

Place* Place::create(Vec2 position) {
    return createAutoreleased<Place>(position);
}

bool Place::init(Vec2 position) {
    position_ = position;
    return true;
}

void Place::update(float) {
    if (target_) target_->setPosition(position_);
}

Place* Place::clone() const {
    return create(position_);
}

}  // namespace engine
