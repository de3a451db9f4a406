/*
 * Searches a node tree through one recursive walk, which both searches share by passing it a
 * lambda. One collects edit boxes as borrowed pointers into the tree; the other cuts boxes to the
 * screen and drops repeats.
 */
#include "SceneNodes.h"

#include <engine/scene/EditBox.h>
#include <engine/scene/Node.h>

#include <algorithm>
#include <tuple>

namespace quillamore::runner {

void forEachNode(engine::Node* root, bool shownOnly, const std::function<void(engine::Node&)>& visit) {
    if (!root || (shownOnly && !root->isVisible())) return;
    visit(*root);
    for (engine::Node* child : root->getChildren()) forEachNode(child, shownOnly, visit);
}

std::vector<engine::EditBox*> editBoxes(engine::Node* root, bool shownOnly) {
    std::vector<engine::EditBox*> found;
    forEachNode(root, shownOnly, [&found](engine::Node& node) {
        if (auto* box = dynamic_cast<engine::EditBox*>(&node)) found.push_back(box);
    });
    return found;
}

std::vector<engine::Rect> onScreenBoxes(engine::Node* root, const engine::Rect& screen) {
    std::vector<engine::Rect> boxes;
    forEachNode(root, true, [&](engine::Node& node) {
        const engine::Size size = node.getContentSize();
        const engine::Rect box =
            node.nodeToWorldTransform().apply(engine::Rect(0, 0, size.width, size.height));
        // The box stands first in each call on purpose: std::max and std::min return their first
        // argument when it is NaN, so the test below sees it and drops the box. A box from x = 800
        // to 900 on a screen 768 wide gives left 800, right 768 and is dropped too.
        const float left = std::max(box.minX(), screen.minX()), right = std::min(box.maxX(), screen.maxX());
        const float bottom = std::max(box.minY(), screen.minY()), top = std::min(box.maxY(), screen.maxY());
        // Also leaves out a box that is not a number (a scale of zero divided somewhere).
        if (right > left && top > bottom) boxes.emplace_back(left, bottom, right - left, top - bottom);
    });
    // A button and the picture it shows are one thing on screen.
    const auto key = [](const engine::Rect& r) {
        return std::tuple(r.origin.x, r.origin.y, r.size.width, r.size.height);
    };
    // std::unique removes equal neighbours only, so the sort has to come first.
    std::sort(boxes.begin(), boxes.end(), [&](const auto& a, const auto& b) { return key(a) < key(b); });
    boxes.erase(std::unique(boxes.begin(), boxes.end()), boxes.end());
    return boxes;
}

}  // namespace quillamore::runner
