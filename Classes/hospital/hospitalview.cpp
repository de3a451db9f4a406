#include "hospital/hospitalview.h"

#include "app/HostBridge.h"

namespace quillamore {
namespace {

const RoomStandIn::Row kRow{"hospitalview", hospitalview::kBackgroundImage, &HostBridge::showAdDialog};

}  // namespace

hospitalview::hospitalview() : RoomStandIn(kRow) {}

}  // namespace quillamore
