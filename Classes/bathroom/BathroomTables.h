#pragma once
// The bathroom as data: its room table, its six tools, and per animal where the mess sits on the body
// (comb spots, dust, long hairs, water drops, in the body's pixels), where their markers go, and where
// the foam bubbles stand (design space). The scene reads these; nothing here runs.

#include "room/InstructionPictures.h"
#include "room/RoomGeometry.h"
#include "room/RoomTable.h"

#include <engine/base/Geometry.h>

#include <array>
#include <span>

namespace quillamore::bathroom_tables {

inline constexpr int kToolCount = 6;
// `currentTool` values, in panel order from the top.
enum Tool { kNoTool = 0, kComb = 1, kSponge = 2, kShower = 3, kDryer = 4, kLaser = 5, kSpray = 6 };

// The elements of `bathroomingry` the room keeps its tasks in.
inline constexpr int kCombElement = 1;
inline constexpr int kSpongeElement = 2;
inline constexpr int kLaserElement = 5;

inline constexpr int kCombSpotCount = 8;
inline constexpr int kDustCount = 10;
inline constexpr int kShownDustMarkers = 9;  // the tenth dust marker is never shown
inline constexpr int kHairCount = 11;
inline constexpr int kDropCount = 10;
inline constexpr int kBubbleCount = 50;
inline constexpr int kWettingBubbles = 10;  // the shower wets drop k where bubble k stands

// What the comb and hair counts become once their task is done, and the shower's count.
inline constexpr int kCombCountDone = 9;
inline constexpr int kHairCountDone = 15;
inline constexpr int kRinsedDone = 50;

inline constexpr int kDustAlphaAtBuild = 255;
inline constexpr int kDustAlphaStep = 2;
inline constexpr int kDustAlphaLast = 1;  // the next contact finishes the dust
inline constexpr int kFoamAlphaFull = 255;

extern const RoomTable kRoom;

// What a tool is and what its drag keeps up besides the tool under the finger.
struct ToolRow {
    engine::Vec2 buttonAt;  // design space
    const char* icon;       // child of the tool button
    engine::Vec2 iconAt;    // in the button's pixels
    const char* inHand;     // the tool carried under the finger
    engine::Vec2 anchor;    // of the tool in hand
    const char* loopSound;  // null: none
    bool loopAtFirstMove;   // the comb's loop waits for its first contact with a spot
    bool armsVoiceCue;
};
// By tool - 1.
extern const std::array<ToolRow, kToolCount> kTools;

struct AnimalLayout {
    std::array<engine::Vec2, kCombSpotCount> combSpots;  // body pixels, start positions
    std::array<engine::Vec2, kDustCount> dust;
    std::array<engine::Vec2, kHairCount> hairs;
    std::array<engine::Vec2, kDropCount> drops;
    std::array<engine::Vec2, kCombSpotCount> combMarkers;  // body pixels, where markers show
    std::array<engine::Vec2, kShownDustMarkers> dustMarkers;
    engine::Vec2 lastHairMarker;            // the other hair markers show at their hairs' starts
    std::span<const engine::Vec2> bubbles;  // design space; their count is the shower's target
};

// The layout of animal 1 to 4; anything else gets the first animal's.
const AnimalLayout& animalLayout(int animal);
// How many bubbles the animal's foam has: the shower's target.
int placedBubbles(int animal);
// Where the hair markers show: at their hairs' starts but for the last.
std::array<engine::Vec2, kHairCount> hairMarkerPositions(const AnimalLayout& layout);

// Where each tool reaches around the finger (design units).
inline constexpr Reach kCombReach{-50, -50, 100, 100};
inline constexpr Reach kSpongeReach{-50, -50, 100, 100};
inline constexpr Reach kShowerReach{-50, -100, 100, 100};
inline constexpr Reach kDryerReach{150, -50, 100, 100};
inline constexpr Reach kLaserReach{-20, 50, 50, 50};

// Where the finishing burst shows (the dryer's a little to the left of the others').
inline constexpr engine::Vec2 kBurstAt{404, 512};
inline constexpr engine::Vec2 kDryerBurstAt{384, 512};

// The shower's water and the dryer's air follow the finger at these offsets (design units).
inline constexpr engine::Vec2 kShowerWaterOffset{-40, 20};
inline constexpr engine::Vec2 kDryerAirOffset{55, 30};

// Parking spots, far outside the window whatever the body's size.
inline constexpr engine::Vec2 kToolsParked{10000, 10000};    // design space at build, window points after
inline constexpr engine::Vec2 kBubblesParked{10000, 10000};  // window points
inline constexpr engine::Vec2 kMarkerParked{14000, 14000};   // body pixels
inline constexpr engine::Vec2 kHairMarkerParked{14000, 14100};
inline constexpr engine::Vec2 kDustMarkerTenParked{52500, 300};
inline constexpr engine::Vec2 kMessGone{100000, 100000};  // body pixels
inline constexpr engine::Vec2 kBodyParked{10000, 10000};  // body pixels: drop 1 once dried, comb spots taken
inline constexpr engine::Vec2 kShowerWaterParked{100000, 10000};
inline constexpr engine::Vec2 kDryerAirParked{14000, 14000};
inline constexpr engine::Vec2 kPuffParked{14000, 14000};  // in the can's pixels
inline constexpr engine::Vec2 kPuffAt{55, 160};           // in the can's pixels

// The spray can's two pictures: at rest, and puffing.
inline constexpr const char* kSprayCanPictures[2] = {"bathroomSpary-Use-1.png", "bathroomSpary-Use-2.png"};

inline constexpr InstructionSlide kInstructionSlide{"barhroom-Hint%d.png", {640, 300}, {1200, 300}};

// The shower's particle file for the window, and whether it takes the full scale.
struct ShowerParticles {
    const char* file;
    bool fullScale;
};
ShowerParticles showerParticlesFor(engine::Size window);

}  // namespace quillamore::bathroom_tables
