#include "bedroom/badroomview.h"

namespace quillamore {
namespace {

const RoomStandIn::Row kRow{"badroomview", badroomview::kBackgroundImage, nullptr};

}  // namespace

badroomview::badroomview() : RoomStandIn(kRow) {}

}  // namespace quillamore
