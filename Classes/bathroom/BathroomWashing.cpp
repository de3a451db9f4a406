// The sponge and the shower: scrubbing fades the dust and raises foam, the last of the dust shows the
// whole foam; the shower rinses it bubble by bubble and wets the animal where the first ten bubbles
// stand.

#include "app/GameState.h"
#include "bathroom/bathroom.h"
#include "room/RoomGeometry.h"
#include "toolkit/AISImage.h"

#include <engine/scene/Sprite.h>
#include <engine/services/Log.h>

namespace quillamore {
namespace {

using namespace bathroom_tables;
using namespace bathroom_rules;

constexpr std::uint8_t kOpaque = 255;

}  // namespace

void bathroom::spongeMove() {
    scrubDust();
    raiseFoam();
}

// Each spot under the square is one contact, in index order, so the dust may finish midway through a
// move.
void bathroom::scrubDust() {
    const engine::Rect reach = reachAround(touchPoint, kSpongeReach, space);
    for (AISImage* spot : dustSpots) {
        if (!spot || !reach.containsPoint(windowPosition(spot))) continue;
        engine::log("abcnjafkzdlfl");
        switch (dustContact(visit.dust)) {
            case DustContact::Finish:
                visit.dust.alpha = 0;
                visit.dust.finished = 1;
                for (AISImage* dust : dustSpots)
                    if (dust) dust->setOpacity(0);
                for (engine::Sprite* marker : dustMarkers)
                    if (marker) marker->setPosition(kMarkerParked);
                for (AISImage* bubble : bubbles)
                    if (bubble) bubble->setOpacity(kOpaque);
                playFinishingBurst(kBurstAt);
                bathroomingry[kSpongeElement] = 1;
                loops[index(kSponge)].stop(*this);
                instructionPictures.slideOut(kSponge);
                visit.dust.latch = 1;
                break;
            case DustContact::Fade:
                visit.dust.alpha = fadedAlpha(visit.dust.alpha);
                spot->setOpacity(spotOpacity(visit.dust.alpha));
                engine::log("alpha====%d", visit.dust.alpha);
                break;
            case DustContact::Nothing:
                break;
        }
    }
}

// Foam rises wherever the sponge passes, done or not, so it comes back over rinsed bubbles too.
void bathroom::raiseFoam() {
    const AISImage* sponge = toolInHand[index(kSponge)];
    if (!sponge) return;
    for (AISImage* bubble : bubbles) {
        if (!bubble || !boxesMeet(sponge, bubble)) continue;
        for (engine::Sprite* marker : dustMarkers)
            if (marker) marker->setOpacity(0);
        if (visit.foamAlpha == kFoamAlphaFull) {
            bubble->setOpacity(kOpaque);
            continue;
        }
        visit.foamAlpha = raisedFoamAlpha(visit.foamAlpha);
        bubble->setOpacity(static_cast<std::uint8_t>(visit.foamAlpha));
        engine::log("bubblealpha==%d", visit.foamAlpha);
    }
}

void bathroom::showerMove() {
    const engine::Rect reach = reachAround(touchPoint, kShowerReach, space);
    const int rinsedBefore = bubbleparticheck;
    for (AISImage* bubble : bubbles) {
        if (!bubble || bubble->getOpacity() == 0 || !reach.containsPoint(windowPosition(bubble))) continue;
        ++bubbleparticheck;
        bubble->setOpacity(0);
        engine::log("alphabubble== %d", bubbleparticheck);
    }
    // Water falls where the first ten bubbles stand, foam or not.
    for (int k = 1; k <= kWettingBubbles; ++k) {
        const AISImage* bubble = bubbles[index(k)];
        AISImage* drop = waterDrops[index(k)];
        if (bubble && drop && reach.containsPoint(windowPosition(bubble))) drop->setOpacity(kOpaque);
    }
    if (!showerCompletes(rinsedBefore, bubbleparticheck, placedBubbles(char_selected))) return;
    playFinishingBurst(kBurstAt);
    for (AISImage* drop : waterDrops)
        if (drop) drop->setOpacity(kOpaque);
    bubbleparticheck = kRinsedDone;
}

}  // namespace quillamore
