#pragma once
// One frame of an animal's sprite sheet: a simple animal whose eyes and mouth show the sheet's
// expression, the frame number drawn big so a playing expression is seen to step, and the gaze
// frames' pupils turned the way the game means them to look.

#include "Canvas.h"
#include "Lettering.h"

#include <string>

namespace quillamore::assets {

struct AvatarFrame {
    std::string frameName;  // "char1_44.png"
    std::string sheet;      // "happy", "loockingaround", ...
    int animal = 1;         // 1 cat, 2 cow, 3 dog, 4 hippo
    int number = 0;         // frame number
    int index = 0;          // position in the sheet's frame list
    int count = 1;          // frames in the sheet
};

Canvas drawAvatarFrame(const AvatarFrame& frame, int width, int height, Lettering& lettering);

}  // namespace quillamore::assets
