#include "bathroom/bathroom.h"

#include "bathroom/BathroomTables.h"
#include "toolkit/AISImage.h"

namespace quillamore {

namespace {
constexpr int kPanelZ = 2;
}

bathroom::bathroom() : RoomLayer(bathroom_tables::kRoom) {}

bool bathroom::buildRoom() {
    background = addFullScaleBackground(this, "Backgrounds-I-Pad-Size.png", space);
    panel = AISImage::imageAdd(nullptr, "bathrromPenal.png", 130 * space.scaleX, 512 * space.scaleY);
    if (panel) {
        panel->setScale(1.2f * space.scaleX, space.scaleY);
        addChild(panel, kPanelZ);
    }
    setchar();
    startIdleTimer(kIdleFirstDelay);
    buildFrame();
    return true;
}

}  // namespace quillamore
