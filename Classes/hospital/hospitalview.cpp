#include "hospital/hospitalview.h"

#include "hospital/HospitalTables.h"
#include "toolkit/AISImage.h"

namespace quillamore {

hospitalview::hospitalview() : RoomLayer(hospital_tables::kRoom) {}

bool hospitalview::buildRoom() {
    background = addFullScaleBackground(this, "hospitalBackgrounds-I-Pad-Size.png", space);
    panel = AISImage::imageAdd(this, "hospitalPenal.png", 660 * space.scaleX, 520 * space.scaleY);
    if (panel) panel->setScale(0.85f * space.scaleX, space.scaleY);
    setchar();
    startIdleTimer(kIdleFirstDelay);
    buildFrame();
    return true;
}

}  // namespace quillamore
