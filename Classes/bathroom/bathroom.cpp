#include "bathroom/bathroom.h"

namespace quillamore {
namespace {

const RoomStandIn::Row kRow{"bathroom", bathroom::kBackgroundImage, nullptr};

}  // namespace

bathroom::bathroom() : RoomStandIn(kRow) {}

}  // namespace quillamore
