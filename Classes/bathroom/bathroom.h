#pragma once
// The bathroom: the animal right of the middle with comb spots, dust and long hairs on its body, a
// panel of six tools on the left (comb, sponge, shower, hair dryer, laser trimmer, spray) and the
// room's frame on the right. The sponge raises foam that the shower rinses, the shower leaves drops
// that the dryer dries. Finished tasks stay finished in `bathroomingry`, `bubbleparticheck` and
// `checkpartidryer`.

#include "bathroom/BathroomRules.h"
#include "bathroom/BathroomTables.h"
#include "room/RoomLayer.h"
#include "room/ToolPieces.h"
#include "screen/Screen.h"
#include "toolkit/AISImage.h"

#include <array>
#include <span>

namespace engine {
class ParticleSystem;
class Sprite;
}  // namespace engine

namespace quillamore {

// The counts and flags of one visit.
struct BathroomProgress {
    int combCount = 0;  // spots taken; 9 once the comb task is done
    int hairCount = 0;  // hairs cut; 15 once the laser task is done
    bathroom_rules::DustState dust{};
    int foamAlpha = 0;
    int sprayPicture = 0;  // which can picture the next puff step shows
    int sprayRunning = 0;  // 1 while the puff timer runs
};

class bathroom : public RoomLayer {
public:
    static engine::Scene* scene() { return sceneWith<bathroom>(); }

    // The spray's puff, every 0.6 s while the can is over the animal.
    void anispray(float dt);

    // For tests and the benchmark. Numbers count from 1, as the tables do.
    AISImage* toolButton(int tool) const { return toolButtons[index(tool)]; }
    AISImage* toolIcon(int tool) const { return toolIcons[index(tool)]; }
    AISImage* toolHeld(int tool) const { return toolInHand[index(tool)]; }
    AISImage* puff() const { return sprayPuff; }
    AISImage* combSpot(int i) const { return combSpots[index(i)]; }
    AISImage* dustSpot(int i) const { return dustSpots[index(i)]; }
    AISImage* hair(int i) const { return hairs[index(i)]; }
    AISImage* waterDrop(int i) const { return waterDrops[index(i)]; }
    AISImage* bubble(int i) const { return bubbles[index(i)]; }
    engine::Sprite* combMarker(int i) const { return combMarkers[index(i)]; }
    engine::Sprite* dustMarker(int i) const { return dustMarkers[index(i)]; }
    engine::Sprite* hairMarker(int i) const { return hairMarkers[index(i)]; }
    engine::ParticleSystem* dryerAir() const { return dryerParticles; }
    engine::ParticleSystem* showerWater() const { return showerParticles; }
    const BathroomProgress& progress() const { return visit; }

protected:
    bathroom() : RoomLayer(bathroom_tables::kRoom) {}
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

    bool buildRoom() override;
    void roomTouchBegan() override;
    void roomTouchMoved() override;
    void roomTouchEnded() override;

private:
    // What follows a tool besides the tool itself, at an offset from the finger in design units.
    struct Follower {
        engine::ParticleSystem* node = nullptr;
        engine::Vec2 offset, parked;
    };
    Follower followerOf(int tool) const;
    // The markers a tool shows, and where they go when it is put back.
    struct MarkerSet {
        std::span<engine::Sprite* const> markers;
        engine::Vec2 parked;
    };
    MarkerSet markersOf(int tool) const;

    // --- building
    void buildPanel();
    void buildToolsInHand();
    void buildMarkers();
    void buildMess();
    void buildFoam();
    void buildParticles();

    // --- tool handling shared by the six tools
    void pickUp(int tool);
    void commonMoveSteps(int tool);
    void putBack(int tool);

    // --- the tools' own moves
    void combMove();
    void laserMove();
    void dryerMove();
    void sprayMove();
    void stopPuffs();
    void spongeMove();
    void scrubDust();
    void raiseFoam();
    void showerMove();

    engine::Size windowSize;
    engine::ParticleSystem* dryerParticles = nullptr;
    engine::ParticleSystem* showerParticles = nullptr;
    BathroomProgress visit;
    std::array<int, bathroom_tables::kToolCount> voiceCueFlags{};
    std::array<LoopingSound, bathroom_tables::kToolCount> loops{};
    unsigned lastSpraySound = 0;

    AISImage* background = nullptr;
    AISImage* panel = nullptr;
    std::array<AISImage*, bathroom_tables::kToolCount> toolIcons{};
    std::array<AISImage*, bathroom_tables::kToolCount> toolButtons{};
    std::array<AISImage*, bathroom_tables::kToolCount> toolInHand{};
    AISImage* sprayPuff = nullptr;
    std::array<engine::Sprite*, bathroom_tables::kCombSpotCount> combMarkers{};
    std::array<engine::Sprite*, bathroom_tables::kDustCount> dustMarkers{};
    std::array<engine::Sprite*, bathroom_tables::kHairCount> hairMarkers{};
    std::array<AISImage*, bathroom_tables::kBubbleCount> bubbles{};
    std::array<AISImage*, bathroom_tables::kCombSpotCount> combSpots{};
    std::array<AISImage*, bathroom_tables::kDustCount> dustSpots{};
    std::array<AISImage*, bathroom_tables::kHairCount> hairs{};
    std::array<AISImage*, bathroom_tables::kDropCount> waterDrops{};
};

}  // namespace quillamore
