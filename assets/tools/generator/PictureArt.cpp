/*
 * Turns an image entry into a finished canvas chosen by its recipe. A first word starting with
 * "particle-" leads to a white shape on a clear ground; otherwise the file name gives the colour
 * and the label of an oval or a rectangle. An alpha limit comes last, over the whole labelled
 * picture. A malformed value gives nullopt, which the caller must check before using the canvas.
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
    const float r = static_cast<float>(std::min(width, height)) / 2;
    if (recipe == "particle-star") {
        // The disc goes first because the arms overwrite it: for 64 x 64 it has radius 22.4, and
        // each arm reaches 32 from the centre with a half-thickness of 3.84.
        canvas.softDisc(cx, cy, r * 0.7f, kWhite);
        canvas.fillEllipse(cx, cy, r, r * 0.12f, kWhite);
        canvas.fillEllipse(cx, cy, r * 0.12f, r, kWhite);
    } else if (recipe == "particle-leaf") {
        canvas.fillEllipse(cx, cy, r * 0.95f, r * 0.5f, kWhite);
        // A grey stem two pixels wide, painted over the leaf from the bottom edge to the middle.
        canvas.fillRect(static_cast<int>(cx) - 1, 0, 2, static_cast<int>(cy), Rgba{200, 200, 200, 255});
    } else if (recipe == "particle-drop") {
        // For 64 x 64 the round part spans y 0 to 51.2, and the narrow one would reach 67.2, so
        // its tip is clipped at the top edge.
        canvas.fillEllipse(cx, cy * 0.8f, r * 0.8f, r * 0.8f, kWhite);
        canvas.fillEllipse(cx, cy * 1.2f, r * 0.35f, r * 0.9f, kWhite);
    } else {
        // Particle words not matched above, particle-dot among them, become a plain soft disc.
        canvas.softDisc(cx, cy, r, kWhite);
    }
    return canvas;
}

// A filled oval with a darker rim between the columns, and the label in the rectangle it encloses.
Canvas drawLabelledOval(const std::string& file, int width, int height, int left, int right,
                        Lettering& lettering) {
    Canvas canvas(width, height);
    const Rgba fill = colourForName(file);
    const float rx = static_cast<float>(right - left) / 2, ry = static_cast<float>(height) / 2;
    const float cx = static_cast<float>(left) + rx, cy = ry;
    // One thirtieth of the shorter side, held to 1 to 8 pixels: 200 gives 6, and 300 gives 8.
    const float rim = static_cast<float>(std::clamp(std::min(right - left, height) / 30, 1, 8));
    canvas.fillEllipse(cx, cy, rx, ry, darker(fill));
    canvas.fillEllipse(cx, cy, rx - rim, ry - rim, fill);
    // The largest rectangle inside the oval: 1 / sqrt(2) of each radius.
    const int w = static_cast<int>(rx * 1.41f), h = static_cast<int>(ry * 1.41f);
    lettering.drawCentred(canvas, file, static_cast<int>(cx) - w / 2, static_cast<int>(cy) - h / 2, w, h,
                          inkFor(fill), 72);
    return canvas;
}

}  // namespace

Canvas drawLabelledPicture(const std::string& file, int width, int height, Lettering& lettering) {
    Canvas canvas(width, height);
    const Rgba fill = colourForName(file);
    canvas.fill(fill);
    const int thickness = std::clamp(std::min(width, height) / 30, 1, 8);
    canvas.border(thickness, darker(fill));
    // Keeps the label clear of the border: a 640 x 320 picture has a border of 8 and a gap of 16,
    // leaving a box of 592 x 272.
    const int margin = thickness + std::max(1, std::min(width, height) / 20);
    lettering.drawCentred(canvas, file, margin, margin, width - 2 * margin, height - 2 * margin, inkFor(fill),
                          72);
    return canvas;
}

std::optional<Canvas> drawPicture(const AssetEntry& entry, Lettering& lettering) {
    const std::string word = entry.recipeWord();
    // Particle shapes return here, so oval and alpha have no effect on them.
    if (word.rfind("particle-", 0) == 0) return particleShape(word, entry.width, entry.height);

    std::optional<Canvas> canvas;
    if (const auto oval = entry.recipeValue("oval")) {
        const auto columns = parseNumberList(*oval);
        // "60,440" reads as the two numbers; a range would read as more.
        if (!columns || columns->size() != 2 || (*columns)[1] > entry.width) return std::nullopt;
        canvas =
            drawLabelledOval(entry.file, entry.width, entry.height, (*columns)[0], (*columns)[1], lettering);
    } else {
        canvas = drawLabelledPicture(entry.file, entry.width, entry.height, lettering);
    }
    if (const auto alpha = entry.recipeValue("alpha")) {
        const auto most = parseNumberList(*alpha);
        // The upper bound is checked before the cast below, which would wrap a larger number round
        // to a small one.
        if (!most || most->size() != 1 || most->front() > 255) return std::nullopt;
        // Applied after the label is drawn, so the lettering is limited as well.
        canvas->limitAlpha(static_cast<std::uint8_t>(most->front()));
    }
    return canvas;
}

}  // namespace quillamore::assets
