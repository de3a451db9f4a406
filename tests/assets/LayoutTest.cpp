// Picture sizes decide every hit test: buttons that share a screen must not overlap at the places
// and scales the screens put them, or a touch would pick the wrong one.

#include "AssetTestSupport.h"

#include <string>
#include <vector>

namespace quillamore::assets {
namespace {

using testing::shippedManifest;

// The fixed 320 x 480 window over the 768 x 1024 design space.
constexpr float kSx = 320.0f / 768, kSy = 480.0f / 1024, kMean = (kSx + kSy) / 2;

// Position and scale are kept apart because they are converted differently. The point is the
// picture's centre and goes through kSx and kSy, while kx and ky turn picture pixels straight into
// window points, so a node may ignore the design scale and still sit at a design position.
struct Placed {
    std::string file;
    float x, y;    // design space
    float kx, ky;  // scale of the node
};

// Edges are in window points with y growing upwards, so a usable box has left < right and bottom <
// top.
struct Box {
    float left, bottom, right, top;
};

// Centres the scaled picture on its window position. A node at (384, 780) gets its centre at 384 *
// 320 / 768 = 160 and 780 * 480 / 1024 = 365.625, and half of the scaled width and height reaches
// out on each side.
Box windowBox(const Placed& p) {
    const AssetEntry* entry = shippedManifest().find(p.file);
    if (!entry) {
        // The failure is recorded without stopping the test, since a fatal assertion cannot be
        // used in a function that returns a value. The zero box lets the remaining pairs still be
        // compared.
        ADD_FAILURE() << p.file << " is not listed";
        return {};
    }
    const float w = static_cast<float>(entry->width) * p.kx, h = static_cast<float>(entry->height) * p.ky;
    const float cx = p.x * kSx, cy = p.y * kSy;
    return {cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2};
}

// Two boxes overlap when their spans cross on both axes. The comparisons are strict, so buttons
// that merely touch pass: one ending at x = 100 and one starting at x = 100 do not overlap.
bool overlap(const Box& a, const Box& b) {
    return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}

// One factor for both axes, about 0.443, keeps the picture's proportions although the window
// squeezes x more than y.
Placed mean(std::string file, float x, float y) {
    return {std::move(file), x, y, kMean, kMean};
}
// Follows the window on each axis, so the picture is stretched with the design space. A factor of
// 0.8 gives scales of 0.333 across and 0.375 up.
Placed full(std::string file, float x, float y, float factor = 1) {
    return {std::move(file), x, y, kSx * factor, kSy * factor};
}
// Popup items sit at offsets in window points from the window centre, unscaled.
Placed popupItem(std::string file, float dx, float dy) {
    // Dividing by kSx and kSy cancels the multiplication in windowBox. For dx = -95 the stored x
    // is 65 / kSx = 156, which comes back as 65 window points, and the scale of 1 makes one pixel
    // one point.
    return {std::move(file), (160 + dx) / kSx, (240 + dy) / kSy, 1, 1};
}

// Buttons are compared within one Screen, so list together just those that are visible at the same
// time. The name serves the failure message.
struct Screen {
    const char* name;
    std::vector<Placed> buttons;
};

std::vector<Screen> screens() {
    std::vector<Screen> out;
    out.push_back({"main menu",
                   {full("maintital_QUILLAMORE.png", 384, 780), mean("main_PLAY.png", 220, 390),
                    mean("main_SETTING.png", 430, 390), mean("main_SOUND-ON.png", 610, 390),
                    mean("languagemulti.png", 654, 212)}});
    out.push_back({"room selection",
                   {mean("bath-view.png", 180, 600), mean("room-view.png", 364, 300),
                    mean("hospital-view.png", 580, 600), mean("privios.png", 600, 900),
                    mean("languagemulti.png", 484, 912)}});
    Screen language{"language selection", {mean("PopUp_Close.png", 675, 850)}};
    // The row index is the tag in the picture's file name, so the order matters and the row count
    // must match the loop below.
    const float places[11][2] = {{180, 740}, {380, 740}, {580, 740}, {180, 570}, {380, 570}, {580, 570},
                                 {180, 400}, {380, 400}, {580, 400}, {180, 240}, {380, 240}};
    for (int tag = 0; tag < 11; ++tag)
        language.buttons.push_back({"Language_" + std::to_string(tag) + ".png", places[tag][0],
                                    places[tag][1], kMean * 0.6f, kMean * 0.6f});
    // push_back copies the screen, so buttons added to the local variable after this would not be
    // tested.
    out.push_back(language);

    Screen bedroom{
        "bedroom",
        {mean("setting.png", 114, 932), mean("menu.png", 224, 932), mean("languagemulti.png", 114, 832)}};
    const char* bedroomTools[] = {"bedroomCombo-Button.png", "bedroomBrush-Button.png",
                                  "bedroomSpary-Button.png", "bedroomGuams-Remover-Button.png",
                                  "bedroomEarcleainer-Button.png"};
    // Centres run from x = 120 to 640 in steps of 130. Step and width both shrink by kSx, so
    // neighbours stay apart as long as no tool picture is wider than 130 pixels.
    for (int i = 0; i < 5; ++i) bedroom.buttons.push_back(full(bedroomTools[i], 120.0f + 130.0f * i, 200));
    out.push_back(bedroom);

    Screen bathroom{
        "bathroom",
        {mean("setting.png", 654, 932), mean("menu.png", 654, 712), mean("languagemulti.png", 654, 832)}};
    // The steps shrink by kSy but the pictures by kMean. 130 design units are 60.9 window points,
    // which leaves room for a button up to 137 pixels high.
    for (int i = 0; i < 6; ++i)
        bathroom.buttons.push_back(mean("bathroomButton.png", 125, 900.0f - 130.0f * i));
    out.push_back(bathroom);

    Screen hospital{
        "hospital",
        {mean("setting.png", 114, 972), mean("menu.png", 224, 972), mean("languagemulti.png", 114, 872)}};
    // 120 design units are 56.25 window points, and at 0.8 * kSy = 0.375 a button may be 150
    // pixels high before it meets the next one.
    for (int i = 0; i < 6; ++i)
        hospital.buttons.push_back(full("hospitalButton.png", 660, 820.0f - 120.0f * i, 0.8f));
    out.push_back(hospital);

    out.push_back({"room settings popup",
                   {popupItem("menu.png", -95, 20), popupItem("sound-on.png", 95, 20),
                    popupItem("close.png", 0, -70)}});
    return out;
}

TEST(ButtonLayout, NoTwoButtonsOfAScreenOverlap) {
    // Starting j after i takes each pair once and never compares a button with itself, which would
    // count as an overlap.
    for (const Screen& screen : screens())
        for (std::size_t i = 0; i < screen.buttons.size(); ++i)
            for (std::size_t j = i + 1; j < screen.buttons.size(); ++j) {
                const Placed& a = screen.buttons[i];
                const Placed& b = screen.buttons[j];
                // A non-fatal check, so one run reports every overlapping pair on every screen.
                EXPECT_FALSE(overlap(windowBox(a), windowBox(b)))
                    << screen.name << ": " << a.file << " at (" << a.x << ", " << a.y << ") overlaps "
                    << b.file << " at (" << b.x << ", " << b.y << ")";
            }
}

// The same picture swapped in for another must keep its box, or a hit test moves mid-task.
TEST(ButtonLayout, SwappedPicturesKeepTheirSize) {
    const std::vector<std::vector<std::string>> families = {
        {"main_SOUND-ON.png", "main_SOUND-OFF.png"},
        {"sound-on.png", "sound-off.png"},
        {"bedroomSpary-Use-1.png", "bathroomSpary-Use-1.png", "bathroomSpary-Use-2.png"},
        {"hospitalEyedroper-Use-1.png", "hospitalEyedroper-Use-2.png"},
        {"hospitalPluckr-1-Use-1.png", "hospitalPluckr-1-Use-2.png"},
        {"hospitalPluckr-2-Use-1.png", "hospitalPluckr-2-Use-2.png"},
        {"hospitalCotton-Use-1.png", "hospitalCotton-Use-2.png"},
        {"earzoomEar-Cleiner-Zoom-View.png", "earzoomEar-Clein-After--Zoom-View.png"},
        {"levelcat11.png", "levelcat2.png", "levelcat3.png", "levelcat4.png"},
        {"maincat1.png", "maincat2.png", "maincat3.png", "maincat4.png"},
        {"Guams (1).png", "Guams (1) - Copy.png"},
        {"maintital_QUILLAMORE.png", "French.png", "Arabic.png", "hindi.png"},
    };
    // The first picture of a family is the reference and the others are compared with it, so a
    // mismatch names the odd file beside the first one.
    for (const auto& family : families) {
        const AssetEntry* first = shippedManifest().find(family.front());
        // Has to be fatal because the loop below reads through this pointer.
        ASSERT_NE(first, nullptr) << family.front();
        for (const auto& file : family) {
            const AssetEntry* entry = shippedManifest().find(file);
            ASSERT_NE(entry, nullptr) << file;
            EXPECT_EQ(entry->width, first->width) << file << " vs " << family.front();
            EXPECT_EQ(entry->height, first->height) << file << " vs " << family.front();
        }
    }
}

}  // namespace
}  // namespace quillamore::assets
