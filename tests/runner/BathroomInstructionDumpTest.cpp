// The bathroom's instruction picture slides in over the animal while a tool is dragged. Read from the
// scene dump, for every animal and tool: wherever the picture lies over a piece of mess, no pixel of
// it is more than half opaque, so the child still sees what is left to clean.

#include "PngRead.h"
#include "RoomFixture.h"
#include "SceneDump.h"
#include "bathroom/bathroom.h"

#include <gtest/gtest.h>
#include <jansson.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace quillamore::testing {
namespace {

struct DumpedNode {
    std::string image;
    engine::Rect box;  // window points
    int opacity;
};

void collect(const json_t* node, std::vector<DumpedNode>& out) {
    const json_t* image = json_object_get(node, "image");
    const json_t* box = json_object_get(node, "box");
    if (json_is_string(image) && json_is_true(json_object_get(node, "visible")))
        out.push_back({json_string_value(image),
                       engine::Rect(static_cast<float>(json_number_value(json_array_get(box, 0))),
                                    static_cast<float>(json_number_value(json_array_get(box, 1))),
                                    static_cast<float>(json_number_value(json_array_get(box, 2))),
                                    static_cast<float>(json_number_value(json_array_get(box, 3)))),
                       static_cast<int>(json_integer_value(json_object_get(node, "opacity")))});
    const json_t* children = json_object_get(node, "children");
    for (std::size_t i = 0; i < json_array_size(children); ++i) collect(json_array_get(children, i), out);
}

// What the tools clean: comb spots, dust, long hairs, water drops and foam.
bool isMess(const std::string& image) {
    for (const char* prefix :
         {"Combo Injury (", "Spnch Dust (", "Lazer Hair (", "bathroomTowel-Drop.png", "BUBBLES.png"})
        if (image.rfind(prefix, 0) == 0) return true;
    return false;
}

// The most opaque pixel of the picture, as drawn at `box` with its node's opacity, inside `over`.
int mostOpaqueOver(const engine::Image& picture, const engine::Rect& box, int opacity,
                   const engine::Rect& over) {
    int most = 0;
    for (int row = 0; row < picture.height(); ++row)
        for (int col = 0; col < picture.width(); ++col) {
            // The pixel's centre in window points; rows count from the top.
            const float x =
                box.origin.x + (static_cast<float>(col) + 0.5f) * box.size.width / picture.width();
            const float y = box.origin.y + box.size.height -
                            (static_cast<float>(row) + 0.5f) * box.size.height / picture.height();
            if (!over.containsPoint({x, y})) continue;
            most = std::max(most, picture.pixelAt(col, row).a * opacity / 255);
        }
    return most;
}

engine::Rect overlap(const engine::Rect& a, const engine::Rect& b) {
    const float left = std::max(a.minX(), b.minX()), right = std::min(a.maxX(), b.maxX());
    const float bottom = std::max(a.minY(), b.minY()), top = std::min(a.maxY(), b.maxY());
    return right > left && top > bottom ? engine::Rect(left, bottom, right - left, top - bottom)
                                        : engine::Rect();
}

using BathroomInstructionDumpTest = RoomFixture;

TEST_F(BathroomInstructionDumpTest, ThePictureOverTheMessIsAtMostHalfOpaqueForEveryAnimalAndTool) {
    for (int animal = 1; animal <= 4; ++animal)
        for (int tool = 1; tool <= 6; ++tool) {
            SCOPED_TRACE(animalName(animal) + " tool " + std::to_string(tool));
            bathroom* room = enter<bathroom>(animal);
            ASSERT_NE(room, nullptr);
            // Held on the panel while the picture slides in (0.5 s).
            const engine::Vec2 button = windowPoint(room->toolButton(tool));
            down(button);
            move({button.x, button.y - 2});
            harness().advance(0.6f);

            const std::unique_ptr<json_t, void (*)(json_t*)> dump(
                json_loads(runner::sceneDumpJson(0).c_str(), 0, nullptr), json_decref);
            ASSERT_TRUE(dump);
            std::vector<DumpedNode> nodes;
            collect(json_object_get(dump.get(), "root"), nodes);
            const std::string pictureFile = "barhroom-Hint" + std::to_string(tool) + ".png";
            const auto picture = std::find_if(nodes.begin(), nodes.end(), [&](const DumpedNode& node) {
                return node.image == pictureFile;
            });
            ASSERT_NE(picture, nodes.end());
            const engine::Image pixels =
                test_support::readPngFile(std::string(QUILLAMORE_GENERATED_ASSETS) + "/" + pictureFile);
            ASSERT_TRUE(pixels);

            std::vector<std::string> covered;
            for (const DumpedNode& node : nodes) {
                if (!isMess(node.image)) continue;
                const engine::Rect under = overlap(picture->box, node.box);
                if (under.size.width <= 0) continue;
                covered.push_back(node.image);
                EXPECT_LE(mostOpaqueOver(pixels, picture->box, picture->opacity, under), 127) << node.image;
            }
            // It does slide over the animal: the last comb spot lies under it for every animal.
            EXPECT_NE(std::find(covered.begin(), covered.end(), "Combo Injury (8).png"), covered.end());
            up({button.x, button.y - 2});
            resetRoomStates();
        }
}

}  // namespace
}  // namespace quillamore::testing
