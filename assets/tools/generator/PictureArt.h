#pragma once
// Plain placeholder pictures: a labelled rectangle, or a small white particle shape that the
// emitter tints.

#include "Canvas.h"
#include "Lettering.h"

#include <string>

namespace quillamore::assets {

// recipe: "-" for the labelled rectangle; particle-dot, particle-star, particle-leaf, particle-drop.
// An unknown recipe gives the labelled rectangle.
Canvas drawPicture(const std::string& file, int width, int height, const std::string& recipe,
                   Lettering& lettering);

Canvas drawLabelledPicture(const std::string& file, int width, int height, Lettering& lettering);

}  // namespace quillamore::assets
