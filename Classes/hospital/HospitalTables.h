#pragma once
// The hospital as data: its room table (placement, frame, voice lines, the ad dialog it asks for).

#include "room/RoomTable.h"

namespace quillamore::hospital_tables {

extern const RoomTable kRoom;

}  // namespace quillamore::hospital_tables
