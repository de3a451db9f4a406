/*
 * Changes a node's visibility in update, whatever the progress value. Setting and clearing are
 * each other's reverse, while the toggle is its own.
 */
#include <engine/actions/VisibilityActions.h>
#include <engine/scene/Node.h>

namespace engine {

Show* Show::create() {
    return createAutoreleased<Show>();
}
void Show::update(float) {
    if (target_) target_->setVisible(true);
}
Show* Show::clone() const {
    return create();
}
ActionInstant* Show::reverse() const {
    // The earlier state is not remembered: a node that was already visible ends up hidden.
    return Hide::create();
}

Hide* Hide::create() {
    return createAutoreleased<Hide>();
}
void Hide::update(float) {
    if (target_) target_->setVisible(false);
}
Hide* Hide::clone() const {
    return create();
}
ActionInstant* Hide::reverse() const {
    return Show::create();
}

ToggleVisibility* ToggleVisibility::create() {
    return createAutoreleased<ToggleVisibility>();
}
void ToggleVisibility::update(float) {
    // Depends on the current state, so a second update in the same run would undo the first.
    if (target_) target_->setVisible(!target_->isVisible());
}
ToggleVisibility* ToggleVisibility::clone() const {
    return create();
}
ToggleVisibility* ToggleVisibility::reverse() const {
    return create();
}

}  // namespace engine
