#pragma once
// Plain placeholder pictures: a labelled rectangle or oval, or a small white particle shape that the
// emitter tints.

#include "Canvas.h"
#include "Lettering.h"
#include "Manifest.h"

#include <optional>
#include <string>

namespace quillamore::assets {

// The picture of an image entry: a labelled rectangle, or, by its recipe's first word, a small white
// particle shape (particle-dot, particle-star, particle-leaf, particle-drop). Two recipe words change
// the labelled picture:
//   oval=LEFT,RIGHT  a labelled oval between those pixel columns, full height, clear around it;
//   alpha=A          no pixel more opaque than A (0 to 255), so the picture never hides what is under it.
// Nullopt for a malformed value.
std::optional<Canvas> drawPicture(const AssetEntry& entry, Lettering& lettering);

Canvas drawLabelledPicture(const std::string& file, int width, int height, Lettering& lettering);

}  // namespace quillamore::assets
