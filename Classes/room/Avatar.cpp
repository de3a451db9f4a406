/*
 * Draws the chosen animal with its shadow and swaps its body picture among sprite sheets for
 * random expressions, glances at a touch and a neutral pose. build must come first: it sets
 * animal_, from which file and frame names are made, and body_, without which playExpression,
 * lookAt and rest do nothing. Those three go through loadSheet, which loads the sheet they need
 * and remembers sheets with missing frames. names caches the strings per sheet, and releaseSheets
 * uses that record to find what to drop from the shared caches.
 */
#include "room/Avatar.h"

#include "screen/Screen.h"
#include "toolkit/AISImage.h"
#include "toolkit/AISString.h"

#include <engine/actions/Animate.h>
#include <engine/actions/Animation.h>
#include <engine/base/Director.h>
#include <engine/resources/SpriteFrameCache.h>
#include <engine/resources/TextureCache.h>
#include <engine/scene/Sprite.h>
#include <engine/services/Log.h>

#include <iterator>
#include <vector>

namespace quillamore {
namespace avatar {
namespace {

// Indexed by Sheet. Frame 47 belongs to both the happy and the sad sheet.
constexpr SheetInfo kSheets[] = {
    {"char%d_happy.plist", nullptr, {44, 45, 46, 47}, 4},
    {"char%d_confuse.plist", nullptr, {88, 89, 90}, 3},
    {"char%d_cry.plist", nullptr, {56, 57, 58, 59}, 4},
    {"char%d_eyeblink.plist", nullptr, {5, 6, 7, 8}, 4},
    {"char%d_sad.plist", nullptr, {47, 48, 49, 50}, 4},
    {"char%d_simpleeyeblink.plist", nullptr, {1, 2, 3, 4, 5}, 5},
    {"char%d_werid.plist", nullptr, {70, 71, 72, 73}, 4},
    {"char%d_loockingaround.plist", "char%d_loockingaround.png", {29, 30, 31, 32, 33, 34, 35}, 7},
};
static_assert(std::size(kSheets) == kSheetCount);

// Indexed by expression - 1.
constexpr Sheet kExpressionSheets[kExpressionCount] = {Sheet::Happy,    Sheet::Confuse, Sheet::Cry,
                                                       Sheet::EyeBlink, Sheet::Sad,     Sheet::SimpleEyeBlink,
                                                       Sheet::Weird};

// Indexed by animal number - 1: cat 1, cow 2, dog 3, hippo 4. HelloWorld::Animal counts from 0 and
// puts the dog before the cow, so the two numberings must not be mixed.
constexpr const char* kShadows[kAnimalCount] = {"Cat-Shadow.png", "Cow-Shadow.png", "Dog-Shadow.png",
                                                "Hippo-Shadoe.png"};

// Marks in design units, scaled to the window.
constexpr float kMiddleX = 384, kMark300 = 300, kMark450 = 450, kMark720 = 720;

}  // namespace

const SheetInfo& sheetInfo(Sheet sheet) {
    return kSheets[static_cast<int>(sheet)];
}

bool isAnimal(int animal) {
    return animal >= 1 && animal <= kAnimalCount;
}

// Animal 2 and frame 47 give "char2_47.png". The sheet is not part of the name, so a frame listed
// by two sheets has the same name in both.
std::string frameName(int animal, int frame) {
    return AISString::stringWithFormat("char%d_%d.png", animal, frame)->fetchstring();
}

std::string frameListName(Sheet sheet, int animal) {
    return AISString::stringWithFormat(sheetInfo(sheet).frameListFormat, animal)->fetchstring();
}

// An empty result tells loadSheet to pass the frame list alone.
std::string textureName(Sheet sheet, int animal) {
    const char* format = sheetInfo(sheet).textureFormat;
    return format ? AISString::stringWithFormat(format, animal)->fetchstring() : std::string();
}

const char* shadowPicture(int animal) {
    return isAnimal(animal) ? kShadows[animal - 1] : nullptr;
}

// The remainder starts at 0, so adding 1 keeps 0 free for playExpression to report that there is
// no body.
int expressionFor(std::uint32_t random) {
    return static_cast<int>(random % kExpressionCount) + 1;
}

Sheet expressionSheet(int expression) {
    return kExpressionSheets[(expression - 1) % kExpressionCount];
}

// In a window of design size the marks are x 384 and y 300, 450 and 720: a touch at (100, 500)
// gives 30 and one at (600, 350) gives 34. The right side has an extra frame under 300, which must
// be tested before the wider test against 450.
std::optional<int> gazeFrame(engine::Vec2 touch, engine::Size window) {
    const float middle = window.width / DesignSpace::kWidth * kMiddleX;
    const float unitY = window.height / DesignSpace::kHeight;
    const float y300 = unitY * kMark300, y450 = unitY * kMark450, y720 = unitY * kMark720;
    const float x = touch.x, y = touch.y;
    if (x < middle) {
        if (y > y450 && y < y720) return 30;
        if (y < y450) return 29;
        if (y > y720) return 31;
    } else if (x > middle) {
        if (y > y450 && y < y720) return 33;
        if (y < y300) return 35;
        if (y < y450) return 34;
        if (y > y720) return 32;
    }
    // Reached when the touch lies exactly on the middle line, or on the 450 or 720 mark.
    return std::nullopt;
}

}  // namespace avatar

// The strings are made on first use from animal_ as it is then, so animal_ has to be set before.
// Later calls return the cached ones.
const Avatar::SheetNames& Avatar::names(avatar::Sheet sheet) {
    const auto i = static_cast<std::size_t>(sheet);
    if (!namesMade_[i]) {
        const avatar::SheetInfo& info = avatar::sheetInfo(sheet);
        names_[i].frameList = avatar::frameListName(sheet, animal_);
        names_[i].texture = avatar::textureName(sheet, animal_);
        for (int f = 0; f < info.frameCount; ++f)
            names_[i].frames[static_cast<std::size_t>(f)] =
                avatar::frameName(animal_, info.frames[static_cast<std::size_t>(f)]);
        namesMade_[i] = true;
    }
    return names_[i];
}

// True when all the sheet's frames are in the cache. One missing frame marks the sheet unusable,
// so later calls return early instead of loading and logging again.
bool Avatar::loadSheet(avatar::Sheet sheet) {
    bool& unusable = unusableSheets_[static_cast<std::size_t>(sheet)];
    if (unusable) return false;
    engine::SpriteFrameCache& frames = engine::Director::getInstance()->spriteFrameCache();
    const SheetNames& sheetNames = names(sheet);
    if (sheetNames.texture.empty())
        frames.addSpriteFramesWithFile(sheetNames.frameList);
    else
        frames.addSpriteFramesWithFile(sheetNames.frameList, sheetNames.texture);
    const avatar::SheetInfo& info = avatar::sheetInfo(sheet);
    for (int i = 0; i < info.frameCount; ++i)
        if (!frames.hasSpriteFrame(sheetNames.frames[static_cast<std::size_t>(i)])) {
            engine::log("Avatar: %s lacks frames; it stays unused in this room",
                        sheetNames.frameList.c_str());
            unusable = true;
            return false;
        }
    return true;
}

void Avatar::build(engine::Node* layer, const avatar::Placement& placement, const DesignSpace& space,
                   int animal) {
    // A number outside the range builds nothing. A valid one is stored before loadSheet, which
    // needs it for the names.
    if (!avatar::isAnimal(animal)) return;
    animal_ = animal;
    loadSheet(avatar::Sheet::Happy);
    const float sx = placement.factor * space.scaleX, sy = placement.factor * space.scaleY;

    shadow_ = addScaledPicture(layer, avatar::shadowPicture(animal),
                               space.point(placement.shadows[animal - 1]), sx, sy);

    // A frame missing from a damaged sheet shows the engine's "missing" picture instead.
    const std::string& neutral = names(avatar::Sheet::Happy).frames[0];
    body_ = AISImage::imageAddWithSpriteFrameName(neutral.c_str());
    if (!body_) body_ = AISImage::imageAdd(neutral.c_str());
    if (!body_) return;
    const engine::Vec2 bodyAt = space.point(placement.body);
    body_->setPosition(bodyAt);
    body_->setScale(sx, sy);
    layer->addChild(body_);
}

int Avatar::playExpression(std::uint32_t random) {
    if (!body_) return 0;
    const int expression = avatar::expressionFor(random);
    engine::log("charter expresstion===%d", expression);

    // Sheets no longer shown must not stay resident.
    engine::Director* director = engine::Director::getInstance();
    director->spriteFrameCache().removeUnusedSpriteFrames();
    director->textureCache().removeUnusedTextures();
    director->spriteFrameCache().removeUnusedSpriteFrames();

    // Loaded after the purge, because frames just added are not yet shown and could be dropped as
    // unused.
    const avatar::Sheet sheet = avatar::expressionSheet(expression);
    // The chosen number is returned even when its sheet cannot be played; 0 means there is no
    // body.
    if (!loadSheet(sheet)) return expression;
    const avatar::SheetInfo& info = avatar::sheetInfo(sheet);
    const SheetNames& sheetNames = names(sheet);
    std::vector<engine::SpriteFrame*> frames;
    for (int i = 0; i < info.frameCount; ++i)
        frames.push_back(
            director->spriteFrameCache().spriteFrameByName(sheetNames.frames[static_cast<std::size_t>(i)]));
    engine::Animation* animation =
        engine::Animation::createWithSpriteFrames(frames, avatar::kExpressionFrameSeconds);
    if (animation) body_->runAction(engine::Animate::create(animation));
    return expression;
}

// Covers the sheets whose names were made. Textures are found through their frames, so they must
// be removed before the frame list is. Name slots a short sheet does not fill are empty and
// skipped.
void Avatar::releaseSheets() {
    engine::Director* director = engine::Director::getInstance();
    engine::SpriteFrameCache& frames = director->spriteFrameCache();
    for (std::size_t i = 0; i < avatar::kSheetCount; ++i) {
        if (!namesMade_[i]) continue;
        const SheetNames& sheetNames = names_[i];
        // The frame list may name its own texture: the frames know which it is.
        for (const std::string& frame : sheetNames.frames)
            if (!frame.empty() && frames.hasSpriteFrame(frame))
                director->textureCache().removeTexture(frames.spriteFrameByName(frame)->getTexture());
        frames.removeSpriteFramesFromFile(sheetNames.frameList);
    }
}

// Callers make sure that body_ exists. index is the place within the sheet, not the frame number.
void Avatar::showFrame(avatar::Sheet sheet, std::size_t index) {
    engine::SpriteFrameCache& frames = engine::Director::getInstance()->spriteFrameCache();
    const std::string& name = names(sheet).frames[index];
    if (frames.hasSpriteFrame(name)) body_->setDisplayFrame(frames.spriteFrameByName(name));
}

void Avatar::lookAt(engine::Vec2 touch, engine::Size window) {
    if (!body_) return;
    const bool usable = loadSheet(avatar::Sheet::LookingAround);
    // A running expression would go on replacing the picture, so it is stopped before the new
    // frame is set. Without a gaze frame the current picture stays.
    body_->stopAllActions();
    // Turns a frame number into a place in the sheet: frame 33 becomes 33 - 29 = 4.
    const int firstGazeFrame = avatar::sheetInfo(avatar::Sheet::LookingAround).frames[0];
    if (const std::optional<int> frame = avatar::gazeFrame(touch, window); frame && usable)
        showFrame(avatar::Sheet::LookingAround, static_cast<std::size_t>(*frame - firstGazeFrame));
}

void Avatar::rest() {
    if (!body_) return;
    // Loaded again because playExpression's purge may have dropped these frames while another
    // sheet was showing.
    const bool usable = loadSheet(avatar::Sheet::Happy);
    body_->stopAllActions();
    // The neutral pose is the happy sheet's first frame.
    if (usable) showFrame(avatar::Sheet::Happy, 0);
}

}  // namespace quillamore
