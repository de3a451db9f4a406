/*
 * Draws one placeholder picture, choosing between two kinds by its recipe. A recipe starting with
 * "particle-" gives a pale shape on a canvas left otherwise undrawn; other recipes give a filled,
 * bordered rectangle with the file name lettered inside, in colours derived from that name.
 */
#include "PictureArt.h"

#include "NameColour.h"

#include <algorithm>

namespace quillamore::assets {

namespace {

constexpr Rgba kWhite{255, 255, 255, 255};

Canvas particleShape(const std::string& recipe, int width, int height) {
    Canvas canvas(width, height);
    const float cx = static_cast<float>(width) / 2, cy = static_cast<float>(height) / 2;
    // Half the shorter side, so the shape keeps its proportions on a canvas that is not square.
    const float r = static_cast<float>(std::min(width, height)) / 2;
    if (recipe == "particle-star") {
        // A soft core with two thin crossed ellipses as rays; at 64 by 64 they reach 32 and are
        // 3.84 to either side.
        canvas.softDisc(cx, cy, r * 0.7f, kWhite);
        canvas.fillEllipse(cx, cy, r, r * 0.12f, kWhite);
        canvas.fillEllipse(cx, cy, r * 0.12f, r, kWhite);
    } else if (recipe == "particle-leaf") {
        canvas.fillEllipse(cx, cy, r * 0.95f, r * 0.5f, kWhite);
        canvas.fillRect(static_cast<int>(cx) - 1, 0, 2, static_cast<int>(cy), Rgba{200, 200, 200, 255});
    } else if (recipe == "particle-drop") {
        canvas.fillEllipse(cx, cy * 0.8f, r * 0.8f, r * 0.8f, kWhite);
        canvas.fillEllipse(cx, cy * 1.2f, r * 0.35f, r * 0.9f, kWhite);
    } else {
        // "particle-dot" arrives here, as does any other "particle-" name without a branch above.
        canvas.softDisc(cx, cy, r, kWhite);
    }
    return canvas;
}

}  // namespace

Canvas drawLabelledPicture(const std::string& file, int width, int height, Lettering& lettering) {
    Canvas canvas(width, height);
    const Rgba fill = colourForName(file);
    canvas.fill(fill);
    // For 256 by 128 the border is 4 and the margin 4 + 6 = 10, leaving a text box of 236 by 108.
    const int thickness = std::clamp(std::min(width, height) / 30, 1, 8);
    canvas.border(thickness, darker(fill));
    const int margin = thickness + std::max(1, std::min(width, height) / 20);
    lettering.drawCentred(canvas, file, margin, margin, width - 2 * margin, height - 2 * margin, inkFor(fill),
                          72);
    return canvas;
}

Canvas drawPicture(const std::string& file, int width, int height, const std::string& recipe,
                   Lettering& lettering) {
    if (recipe.rfind("particle-", 0) == 0) return particleShape(recipe, width, height);
    return drawLabelledPicture(file, width, height, lettering);
}

}  // namespace quillamore::assets
