#pragma once
// The animal every room shows: one body sprite standing on a shadow, alive in three ways: idle
// expressions from the random source, a gaze that follows the finger, and a neutral pose when the
// finger lifts. The rules are data and small functions; Avatar wires them to the two sprites.

#include "screen/DesignSpace.h"

#include <engine/base/Geometry.h>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace engine {
class Node;
class Sprite;
}  // namespace engine

namespace quillamore {

namespace avatar {

inline constexpr int kAnimalCount = 4;  // 1 cat, 2 cow, 3 dog, 4 hippo
inline constexpr int kNeutralFrame = 44;
inline constexpr int kExpressionCount = 7;
inline constexpr float kExpressionFrameSeconds = 0.9f;

enum class Sheet { Happy, Confuse, Cry, EyeBlink, Sad, SimpleEyeBlink, Weird, LookingAround };
inline constexpr std::size_t kSheetCount = 8;

struct SheetInfo {
    const char* frameListFormat;  // %d: the animal
    const char* textureFormat;    // null: the frame list names its texture
    std::array<int, 7> frames;    // the frames used, in animation order
    int frameCount;
};

const SheetInfo& sheetInfo(Sheet sheet);

bool isAnimal(int animal);
// "charN_K.png".
std::string frameName(int animal, int frame);
std::string frameListName(Sheet sheet, int animal);
// Empty when the frame list names its own texture.
std::string textureName(Sheet sheet, int animal);
const char* shadowPicture(int animal);

// Expression 1 to 7 from one number of the random source, and the sheet it plays.
int expressionFor(std::uint32_t random);
Sheet expressionSheet(int expression);

// The gaze frame (29 to 35) for a finger at touch in a window of that size; none on the middle
// line or exactly on a height mark.
std::optional<int> gazeFrame(engine::Vec2 touch, engine::Size window);

// Where a room puts the animal: a scale factor and design positions of the body and, per animal,
// the shadow.
struct Placement {
    float factor;
    engine::Vec2 body;
    std::array<engine::Vec2, kAnimalCount> shadows;  // by animal - 1
};

}  // namespace avatar

class Avatar {
public:
    // Loads the happy sheet and adds shadow, then body (neutral pose), to the layer. Does nothing for
    // an animal outside 1 to 4, and everything below then does nothing either.
    void build(engine::Node* layer, const avatar::Placement& placement, const DesignSpace& space, int animal);
    // Starts expression 1 to 7 chosen by random on the body, after purging what the caches hold for
    // nobody. Returns the expression number, 0 when there is no animal.
    int playExpression(std::uint32_t random);
    // Stops what the body does and turns its gaze towards the finger.
    void lookAt(engine::Vec2 touch, engine::Size window);
    // Stops what the body does and shows the neutral pose.
    void rest();
    // Takes the sheets used so far out of the frame and texture caches: they are the largest pictures
    // by far and go with the room's nodes rather than waiting for the next purge.
    void releaseSheets();

    engine::Sprite* body() const { return body_; }
    engine::Sprite* shadow() const { return shadow_; }

private:
    // One sheet's file and frame names for the animal, made once: the gaze runs at every move.
    struct SheetNames {
        std::string frameList, texture;
        std::array<std::string, 7> frames;  // in the order of avatar::SheetInfo::frames
    };
    const SheetNames& names(avatar::Sheet sheet);
    // Loads the sheet's frame list (and texture) into the frame cache again, as every use does; a
    // sheet found unusable once is not tried again in this visit, so a damaged file logs once.
    bool loadSheet(avatar::Sheet sheet);
    // Shows frame `index` of the sheet (an index into its frames).
    void showFrame(avatar::Sheet sheet, std::size_t index);

    int animal_ = 0;  // set once the body is built
    engine::Sprite* body_ = nullptr;
    engine::Sprite* shadow_ = nullptr;
    std::array<bool, avatar::kSheetCount> unusableSheets_{};
    std::array<SheetNames, avatar::kSheetCount> names_;  // by avatar::Sheet
    std::array<bool, avatar::kSheetCount> namesMade_{};  // made when a sheet is first used
};

}  // namespace quillamore
