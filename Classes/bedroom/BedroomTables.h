#pragma once
// The bedroom as data: its room table, its tools, and per animal where the dirt sits (hairs, black
// dots, germs in the body's pixels), the teeth close-up's pictures and bubbles, and the mouth and ear
// targets. The scene reads these; nothing here runs.

#include "room/RoomGeometry.h"
#include "room/RoomTable.h"

#include <engine/base/Geometry.h>

#include <array>

namespace quillamore::bedroom {

inline constexpr int kToolCount = 5;
// `currentTool` values: the panel tools in panel order, then the two close-up tools.
enum Tool { kNoTool = 0, kComb = 1, kToothbrush = 2, kSpray = 3, kGermRemover = 4, kEarCleaner = 5 };
inline constexpr int kCloseUpBrush = 101;
inline constexpr int kCloseUpEarCleaner = 102;

inline constexpr int kHairCount = 6;
inline constexpr int kDotCount = 13;
inline constexpr int kGermCount = 4;
inline constexpr int kBubbleCount = 16;
inline constexpr int kEarDustCount = 7;    // the seventh takes no part in the task
inline constexpr int kWipedDustCount = 6;  // dust 1 to 6 must fade away

extern const RoomTable kRoom;

struct ToolRow {
    const char* button;
    engine::Vec2 buttonAt;  // design space
    const char* inHand;
};
// By tool - 1.
extern const std::array<ToolRow, kToolCount> kTools;

struct TeethArt {
    const char* mouth;
    const char* upperDirty;
    const char* upperClean;
    const char* lowerDirty;
    const char* lowerClean;
    engine::Vec2 upperAt, lowerAt;  // design space
};

struct AnimalLayout {
    std::array<engine::Vec2, kHairCount> hairs;      // body pixels
    std::array<engine::Vec2, kDotCount> dots;        // body pixels
    std::array<engine::Vec2, kGermCount> germs;      // body pixels
    std::array<engine::Vec2, kBubbleCount> bubbles;  // design space, in the teeth close-up
    engine::Vec2 mouthTarget, earTarget;             // design space
    TeethArt teeth;
};

// The layout of animal 1 to 4; anything else gets the first animal's.
const AnimalLayout& animalLayout(int animal);

// The germs' two pictures, swapped every second while they wobble.
extern const std::array<const char*, kGermCount> kGermPictures;
extern const std::array<const char*, kGermCount> kGermWobblePictures;

// Design positions of ear dust 1 to 6 in the ear close-up (dust 7 stays at the close-up's origin).
extern const std::array<engine::Vec2, kWipedDustCount> kEarDust;

// Where tools, markers and cleaned dirt wait, far outside the window.
inline constexpr engine::Vec2 kParked{10000, 10000};

// The finishing burst's place (the teeth's is a little to the right).
inline constexpr engine::Vec2 kBurstAt{384, 512};
inline constexpr engine::Vec2 kTeethBurstAt{404, 512};

// The germ remover does not follow the finger above this design y.
inline constexpr float kGermRemoverTopBand = 750;
// Where the spray's puff sits on the can (in the can's pixels).
inline constexpr engine::Vec2 kPuffAt{45, 145};

// Where each tool reaches around the finger (design units).
inline constexpr Reach kCombReach{-50, -50, 100, 100};
inline constexpr Reach kSprayReach{30, 50, 20, 20};
inline constexpr Reach kLaserReach{115, 65, 30, 30};

}  // namespace quillamore::bedroom
