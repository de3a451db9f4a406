/*
 * Shared base for actions that deform a NodeGrid. Starting puts a grid of the wanted size on the
 * node and remembers its serial number; updates call the subclass's apply only while that same
 * grid is in place. Other kinds of target are logged and left alone.
 */
#include <engine/actions/GridActions.h>
#include <engine/scene/NodeGrid.h>
#include <engine/services/Log.h>

#include <algorithm>
#include <cmath>

namespace engine {

bool GridAction::initWithDuration(float duration, Size gridSize) {
    if (!ActionInterval::initWithDuration(duration)) return false;
    // Whole cells, at least one per axis: 12.7 x 0.4 becomes 12 x 1.
    gridSize_ = Size(std::max(1.0f, std::floor(gridSize.width)), std::max(1.0f, std::floor(gridSize.height)));
    return true;
}

int GridAction::columns() const {
    return static_cast<int>(gridSize_.width);
}
int GridAction::rows() const {
    return static_cast<int>(gridSize_.height);
}

void GridAction::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Reseeding makes repeated runs with the same seed draw the same random offsets.
    random_.seed(seed_);
    hasGrid_ = false;
    auto* node = dynamic_cast<NodeGrid*>(target);
    if (!node) {
        log("GridAction: the target is not a NodeGrid; nothing to deform");
        return;
    }
    node->useGrid(columns(), rows(), isTiled()).reset();
    hasGrid_ = true;
    // Read after useGrid, so that it belongs to the grid this action asked for.
    gridSerial_ = node->getGridSerial();
}

void GridAction::update(float t) {
    // Another grid action may have put a different grid on the node since this one started.
    auto* node = dynamic_cast<NodeGrid*>(getTarget());
    if (!node || !hasGrid_ || !node->getGrid() || node->getGridSerial() != gridSerial_) return;
    apply(*node->getGrid(), t);
}

// Whole steps around zero: range 3 gives span 7, and draws of 0 and 6 become -3 and 3. A range of
// zero uses up no random number.
float GridAction::spread(float range) {
    if (range <= 0) return 0;
    const auto span = static_cast<std::uint32_t>(2 * range) + 1;
    return static_cast<float>(random_.below(span)) - range;
}

}  // namespace engine
