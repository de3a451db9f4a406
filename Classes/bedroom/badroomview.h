#pragma once
// The bedroom: the animal with six long hairs, thirteen black dots and four wobbling germs on its
// body, its dirty teeth and dusty ear in two close-ups, and a panel of five tools: comb, toothbrush,
// spray, germ remover and ear cleaner. Finished tasks stay finished in `badroomingry`.

#include "bedroom/BedroomTables.h"
#include "room/RoomLayer.h"
#include "room/ToolPieces.h"
#include "screen/Screen.h"
#include "toolkit/AISImage.h"

#include <array>

namespace engine {
class LayerColor;
class ParticleSystem;
class Sprite;
}  // namespace engine

namespace quillamore {

class badroomview : public RoomLayer {
public:
    static engine::Scene* scene() { return sceneWith<badroomview>(); }

    // Timed steps.
    void anigerms(float dt);
    // The spray's: touches back on, the can's first picture again.
    void settouch(float dt);

    // For tests and the dump.
    int teethCloseUpState() const { return teethState; }
    int earCloseUpState() const { return earState; }
    engine::LayerColor* teethCloseUpLayer() const { return teethCloseUp; }
    engine::LayerColor* earCloseUpLayer() const { return earCloseUp; }
    // Numbers count from 1, as the tables do.
    AISImage* toolButton(int tool) const { return toolButtons[index(tool)]; }
    AISImage* toolHeld(int tool) const { return toolInHand[index(tool)]; }
    AISImage* hair(int i) const { return hairs[index(i)]; }
    AISImage* blackDot(int i) const { return blackDots[index(i)]; }
    AISImage* germ(int i) const { return germs[index(i)]; }
    engine::Sprite* hairMarker(int i) const { return hairMarkers[index(i)]; }
    AISImage* teethBubble(int i) const { return teethBubbles[index(i)]; }
    AISImage* earDustSpot(int i) const { return earDust[index(i)]; }
    AISImage* upperTeethPicture() const { return upperTeeth; }
    AISImage* mouth() const { return mouthTarget; }
    AISImage* ear() const { return earTarget; }
    AISImage* brushInCloseUp() const { return closeUpBrush; }
    AISImage* earCleanerInCloseUp() const { return closeUpEarCleaner; }
    AISImage* laser() const { return laserBeam; }

protected:
    badroomview() : RoomLayer(bedroom::kRoom) {}
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

    bool buildRoom() override;
    void roomTouchBegan() override;
    void roomTouchMoved() override;
    void roomTouchEnded() override;
    bool eyesFollowFinger() const override { return teethState != 1 && earState != 1; }

private:
    // --- building
    void buildPanel();
    void buildDirt();
    void buildTeethCloseUp();
    void buildEarCloseUp();
    void buildToolsInHand();

    // --- tool handling shared by the panel tools
    void pickUp(int tool);
    void commonMoveSteps(int tool);
    void releasePanelTool(int tool);
    bool doneInThisVisit(int tool) const;

    // --- the tools on the body
    void combMove();
    void sprayMove();
    void germRemoverMove();
    // --- the close-ups
    void dropOnTarget(int tool);
    void closeUpBrushMove();
    void closeUpEarCleanerMove();

    int teethState = 0;
    int earState = 0;
    int teethProgress = 0;
    int earProgress = 0;
    int hairCount = 0;
    int sprayFinished = 0;
    int germsFinished = 0;
    int germPicturePhase = 0;
    std::array<int, bedroom::kWipedDustCount> dustOpacities{};
    std::array<int, bedroom::kToolCount> voiceCueFlags{};
    std::array<bool, bedroom::kDotCount> dotSprayed{};
    LoopingSound combLoop, brushingLoop, earBudLoop;
    unsigned lastSpraySound = 0;
    unsigned lastLaserSound = 0;

    AISImage* background = nullptr;
    AISImage* panel = nullptr;
    std::array<AISImage*, bedroom::kToolCount> toolButtons{};
    std::array<AISImage*, bedroom::kToolCount> toolInHand{};
    AISImage* sprayPuff = nullptr;
    AISImage* laserBeam = nullptr;
    std::array<AISImage*, bedroom::kHairCount> hairs{};
    std::array<AISImage*, bedroom::kDotCount> blackDots{};
    std::array<AISImage*, bedroom::kGermCount> germs{};
    std::array<AISImage*, bedroom::kGermCount> germBlasts{};
    std::array<engine::Sprite*, bedroom::kHairCount> hairMarkers{};
    std::array<engine::Sprite*, bedroom::kDotCount> dotMarkers{};
    std::array<engine::Sprite*, bedroom::kGermCount> germMarkers{};
    AISImage* mouthTarget = nullptr;
    AISImage* earTarget = nullptr;

    engine::LayerColor* teethCloseUp = nullptr;
    engine::LayerColor* earCloseUp = nullptr;
    AISImage* upperTeeth = nullptr;
    AISImage* lowerTeeth = nullptr;
    std::array<AISImage*, bedroom::kBubbleCount> teethBubbles{};
    AISImage* closeUpBrush = nullptr;
    AISImage* brushTip = nullptr;
    std::array<AISImage*, bedroom::kEarDustCount> earDust{};
    AISImage* closeUpEarCleaner = nullptr;
    AISImage* earCleanerTip = nullptr;
};

}  // namespace quillamore
