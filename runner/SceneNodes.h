#pragma once
// What the runner looks for in the running scene: the edit boxes a script types into, and the boxes
// on screen where the monkey puts its fingers.

#include <engine/base/Geometry.h>

#include <functional>
#include <vector>

namespace engine {
class EditBox;
class Node;
}  // namespace engine

namespace quillamore::runner {

// root and everything under it, parents first; with shownOnly, a hidden node and all under it are
// left out, as nothing of them is on screen.
void forEachNode(engine::Node* root, bool shownOnly, const std::function<void(engine::Node&)>& visit);

std::vector<engine::EditBox*> editBoxes(engine::Node* root, bool shownOnly);

// The part on screen of each shown node's box in window points, for those with any part there; boxes
// alike (a button and its picture) once.
std::vector<engine::Rect> onScreenBoxes(engine::Node* root, const engine::Rect& screen);

}  // namespace quillamore::runner
