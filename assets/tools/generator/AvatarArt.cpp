#include "AvatarArt.h"

#include "NameColour.h"

#include <algorithm>
#include <cmath>

namespace quillamore::assets {

namespace {

// Where the rooms expect the animal's features, in body pixels of a 640 x 1000 frame. The rooms hang
// their marks between x 310 and 585 and y 180 and 850, so the animal stands a little right of the
// frame's middle, over that band: eyes near (301, 765) and (405, 765), the mouth near (353, 662),
// the ears near (222, 860) and (498, 860). The frame is narrower than the animal is tall so that a
// tool can leave the animal's box on the screen.
struct Layout {
    float sx, sy;  // scale from the 640 x 1000 reference frame
    float x(float v) const { return v * sx; }
    float y(float v) const { return v * sy; }
};

struct Coat {
    Rgba fur, patch;
};

Coat coatFor(int animal) {
    switch (animal) {
        case 1:
            return {Rgba{236, 160, 72, 255}, Rgba{250, 222, 180, 255}};  // cat
        case 2:
            return {Rgba{245, 245, 240, 255}, Rgba{60, 60, 60, 255}};  // cow
        case 3:
            return {Rgba{170, 120, 80, 255}, Rgba{226, 196, 160, 255}};  // dog
        default:
            return {Rgba{150, 140, 190, 255}, Rgba{210, 200, 230, 255}};  // hippo
    }
}

const char* animalName(int animal) {
    static const char* const names[] = {"cat", "cow", "dog", "hippo"};
    return names[std::clamp(animal, 1, 4) - 1];
}

// Gaze frames look where the finger is: left or right of the middle line, low, level or high.
void gazeOf(int number, float& dx, float& dy) {
    dx = 0, dy = 0;
    switch (number) {
        case 29:
            dx = -1, dy = -0.8f;
            break;
        case 30:
            dx = -1, dy = 0;
            break;
        case 31:
            dx = -1, dy = 0.9f;
            break;
        case 32:
            dx = 1, dy = 0.9f;
            break;
        case 33:
            dx = 1, dy = 0;
            break;
        case 34:
            dx = 1, dy = -0.6f;
            break;
        case 35:
            dx = 0.7f, dy = -1;
            break;
        default:
            break;
    }
}

// How open the eyes are, 0 shut to 1: blinks close towards the middle of the sheet and open again.
float eyeOpening(const AvatarFrame& f) {
    if (f.sheet != "eyeblink" && f.sheet != "simpleeyeblink") return 1;
    if (f.count < 2) return 1;
    const float t = static_cast<float>(f.index) / static_cast<float>(f.count - 1);
    return std::clamp(std::fabs(1 - 2 * t), 0.0f, 1.0f);
}

}  // namespace

Canvas drawAvatarFrame(const AvatarFrame& f, int width, int height, Lettering& lettering) {
    Canvas canvas(width, height);
    const Layout L{static_cast<float>(width) / 640, static_cast<float>(height) / 1000};
    const Coat coat = coatFor(f.animal);
    const Rgba outline = darker(coat.fur, 0.4f);
    const Rgba ink{30, 30, 40, 255};
    const Rgba white{255, 255, 255, 255};

    // A faint frame edge shows the sprite's extent without hiding the room.
    canvas.border(std::max(2, width / 160), Rgba{40, 40, 40, 70});

    // Ears behind the head.
    for (const float ex : {222.0f, 498.0f}) {
        canvas.fillEllipse(L.x(ex), L.y(860), L.x(78), L.y(72), outline);
        canvas.fillEllipse(L.x(ex), L.y(860), L.x(67), L.y(62), coat.fur);
        canvas.fillEllipse(L.x(ex), L.y(860), L.x(35), L.y(34), coat.patch);
    }
    // Body and belly.
    canvas.fillEllipse(L.x(360), L.y(400), L.x(230), L.y(280), outline);
    canvas.fillEllipse(L.x(360), L.y(400), L.x(219), L.y(270), coat.fur);
    canvas.fillEllipse(L.x(360), L.y(370), L.x(138), L.y(170), coat.patch);
    // Head and muzzle.
    canvas.fillEllipse(L.x(353), L.y(750), L.x(207), L.y(170), outline);
    canvas.fillEllipse(L.x(353), L.y(750), L.x(196), L.y(160), coat.fur);
    canvas.fillEllipse(L.x(353), L.y(672), L.x(104), L.y(58), coat.patch);

    // Eyes: whites, pupils turned by the gaze, lids closing for blinks.
    float gx = 0, gy = 0;
    gazeOf(f.number, gx, gy);
    const float opening = eyeOpening(f);
    const bool weird = f.sheet == "werid";
    for (int side = 0; side < 2; ++side) {
        const float ex = side == 0 ? 301 : 405, ey = 765;
        const float r = weird ? (side == 0 ? 44 : 24) + 4.0f * static_cast<float>(f.index % 2) : 34;
        canvas.fillEllipse(L.x(ex), L.y(ey), L.x(r + 4), L.y(r + 4), ink);
        canvas.fillEllipse(L.x(ex), L.y(ey), L.x(r), L.y(r), white);
        canvas.fillEllipse(L.x(ex + gx * r * 0.55f), L.y(ey + gy * r * 0.55f), L.x(r * 0.5f), L.y(r * 0.5f),
                           ink);
        if (opening < 1) {
            // The lid covers the eye from the top down to the opening.
            const float lidBottom = ey - r - 4 + (2 * r + 8) * opening;
            canvas.fillEllipse(L.x(ex), L.y(ey), L.x(r + 5), L.y(r + 5), coat.fur, L.y(lidBottom), 1e9f);
            canvas.fillRect(static_cast<int>(L.x(ex - r - 5)), static_cast<int>(L.y(lidBottom) - 2),
                            static_cast<int>(L.x(2 * r + 10)), std::max(2, static_cast<int>(L.y(5))), ink);
        }
    }
    if (f.sheet == "confuse") {
        lettering.drawCentred(canvas, "?", static_cast<int>(L.x(498)), static_cast<int>(L.y(830)),
                              static_cast<int>(L.x(184)), static_cast<int>(L.y(160)), ink, 400);
    }
    if (f.sheet == "cry") {
        const Rgba tear{90, 160, 255, 255};
        const float fall = 30.0f * static_cast<float>(f.index);
        canvas.fillEllipse(L.x(285), L.y(715 - fall), L.x(14), L.y(20), tear);
        canvas.fillEllipse(L.x(421), L.y(715 - fall), L.x(14), L.y(20), tear);
    }

    // Mouth: a smile, a frown, or a small line.
    const float mx = 353, my = 655;
    if (f.sheet == "happy") {
        const float width2 = 46.0f + 7.0f * static_cast<float>(f.index);
        canvas.fillEllipse(L.x(mx), L.y(my), L.x(width2), L.y(28), ink, -1e9f, L.y(my));
    } else if (f.sheet == "sad" || f.sheet == "cry") {
        canvas.fillEllipse(L.x(mx), L.y(my - 20), L.x(46), L.y(26), ink, L.y(my - 20), 1e9f);
    } else if (f.sheet == "werid") {
        canvas.fillEllipse(L.x(mx + 23), L.y(my), L.x(35), L.y(14), ink);
    } else {
        canvas.fillEllipse(L.x(mx), L.y(my), L.x(30), L.y(8), ink);
    }

    // The frame number on the belly, and the frame's name at its feet.
    lettering.drawCentred(canvas, std::to_string(f.number), static_cast<int>(L.x(199)),
                          static_cast<int>(L.y(250)), static_cast<int>(L.x(322)), static_cast<int>(L.y(240)),
                          ink, 400);
    lettering.drawCentred(canvas, std::string(animalName(f.animal)) + " " + f.sheet + " " + f.frameName,
                          static_cast<int>(L.x(30)), static_cast<int>(L.y(40)), static_cast<int>(L.x(580)),
                          static_cast<int>(L.y(70)), ink, 60);
    return canvas;
}

}  // namespace quillamore::assets
