#pragma once
// A sprite sheet: its frames laid out row by row on the sheet texture, and the TexturePacker-style
// frame list (format 2) that names each frame.

#include "AvatarArt.h"
#include "Canvas.h"
#include "Lettering.h"
#include "Manifest.h"

#include <optional>
#include <string>
#include <vector>

namespace quillamore::assets {

struct SheetPlan {
    std::string frameList;  // "char1_happy.plist"
    std::string texture;    // "char1_happy.png"
    int sheetWidth = 0, sheetHeight = 0;
    int frameWidth = 0, frameHeight = 0;
    std::vector<AvatarFrame> frames;
    std::vector<SDL_Rect> cells;  // from the sheet's top left, as frame lists count
};

// Null with a reason when the frames do not fit the listed sheet size.
std::optional<SheetPlan> planSheet(const AssetEntry& frameList, const Manifest& manifest, std::string& why);

Canvas drawSheet(const SheetPlan& plan, Lettering& lettering);
std::string frameListText(const SheetPlan& plan);

}  // namespace quillamore::assets
