#pragma once
// The hospital as data: its room table, its six tools, and per animal where every hurt sits (laser
// wounds in the body's pixels, sore eyes, plucker items, glass, cotton and bandage wounds), where
// their markers show, where the dropper parks and its drops fall, and where the bandages stick. The
// two pluckers share one mechanism; what tells them apart is one row each. Nothing here runs.

#include "room/RoomGeometry.h"
#include "room/RoomTable.h"

#include <engine/base/Geometry.h>

#include <array>

namespace quillamore::hospital_tables {

inline constexpr int kToolCount = 6;
// `currentTool` values: the panel tools in panel order, and the tap on the parked dropper. The tool
// number is also the tool's element of hosptialingry.
enum Tool {
    kNoTool = 0,
    kRemover = 1,
    kDropper = 2,
    kPlucker1 = 3,
    kPlucker2 = 4,
    kCotton = 5,
    kBandage = 6
};
inline constexpr int kParkedDropperTapped = 101;

inline constexpr int kHurtCount = 3;  // of every kind but the eyes
inline constexpr int kEyeCount = 2;   // left, right
inline constexpr int kPluckerCount = 2;

using Three = std::array<engine::Vec2, kHurtCount>;

extern const RoomTable kRoom;

struct ToolRow {
    const char* icon;       // child of the tool's button
    engine::Vec2 buttonAt;  // design space
    const char* inHand;     // null: the bandage, made anew at each tap
};
// By tool - 1.
extern const std::array<ToolRow, kToolCount> kTools;

struct EyePoints {
    engine::Vec2 dropperParked, dropStart, dropEnd;  // design space
};

struct AnimalLayout {
    const char* soreEyePictures[kEyeCount];
    Three laserWounds;  // body pixels; their markers sit on them
    std::array<engine::Vec2, kEyeCount> soreEyes;
    std::array<Three, kPluckerCount> pluckerItems;  // plucker-1 items, glass items
    Three bandageWounds;
    Three restoredBandages;
    Three cottonWounds;
    std::array<Three, kPluckerCount> pluckerMarkers;  // the plucker-1 markers sit on their items
    Three bandageMarkers;
    Three cottonMarkers;
    std::array<EyePoints, kEyeCount> eyes;
    Three appliedBandages;
};

// The layout of animal 1 to 4; anything else gets the first animal's.
const AnimalLayout& animalLayout(int animal);

// Where an item falls to when it leaves the plucker's tip: to (touch x, base + dy * sy), where the base
// is the touch's y or the window's bottom.
struct Fall {
    float seconds;
    bool fromTouch;
    float dy;
};

struct PluckerRow {
    int tool;
    const char* itemPicture;  // %d: the item
    engine::Vec2 restoredAt;  // where a finished task's items lie at build
    const char* openImage;
    const char* closedImage;
    engine::Vec2 probeOffset;  // from the finger, both in units of sy
    int grippedZ;
    bool raisesProbe;  // the probe goes up to the tool's z with the plucker
    Three plateSpots;  // design space
    Fall loose;        // an item slipping out during a move, and the items off the plate at completion
    const char* completionLine;
    bool lineBeforeBurst;
    bool enablesCotton;
    bool logsPlateMove;
};
// By plucker: 0 plucker 1 (tool 3), 1 plucker 2 (tool 4).
extern const std::array<PluckerRow, kPluckerCount> kPluckers;
// Still held when the finger lifts.
inline constexpr Fall kFallAtLift{0.1f, false, -200};

inline constexpr const char* kCottonRubSounds[kHurtCount] = {"Cotton.m4a", "Cotton.m4a", "Cotton.mp3"};

// Where tools, markers and treated hurts wait, far outside the window.
inline constexpr engine::Vec2 kParked{10000, 10000};

inline constexpr engine::Vec2 kBurstAt{384, 512};
// The remover's laser reaches up and to the left of the finger (design units).
inline constexpr Reach kLaserReach{-70, 85, 25, 25};

}  // namespace quillamore::hospital_tables
