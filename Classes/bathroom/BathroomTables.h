#pragma once
// The bathroom as data: its room table (placement, frame, voice lines).

#include "room/RoomTable.h"

namespace quillamore::bathroom_tables {

extern const RoomTable kRoom;

}  // namespace quillamore::bathroom_tables
