#include "hospital/HospitalTables.h"

#include "app/HostBridge.h"

namespace quillamore::hospital_tables {
namespace {

constexpr VoiceLine kVoiceLines[] = {
    {2, "oh eye drops.mp3"},
    {3, "oh its paining hard.mp3"},
    {4, "oh its paining hard.mp3"},
};

}  // namespace

const RoomTable kRoom{
    "hospitalview",
    {0.9f, {400, 550}, {{{300, 430}, {240, 430}, {270, 430}, {295, 420}}}},
    {{-270, 460}, {-160, 460}, {-270, 360}, 400},
    kVoiceLines,
    &HostBridge::showAdDialog,
    false,
};

}  // namespace quillamore::hospital_tables
