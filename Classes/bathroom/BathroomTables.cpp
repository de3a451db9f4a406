#include "bathroom/BathroomTables.h"

namespace quillamore::bathroom_tables {
namespace {

constexpr VoiceLine kVoiceLines[] = {
    {2, "oh scrubing.mp3"},
    {4, "oh dryer.mp3"},
    {6, "oh the prefume smell so nice.mp3"},
};

}  // namespace

// The bathroom puts its frame on the right-hand side and logs every SETTING tag.
const RoomTable kRoom{
    "bathroom",
    {1.0f, {435, 512}, {{{310, 370}, {260, 370}, {290, 370}, {310, 370}}}},
    {{270, 420}, {270, 200}, {270, 320}, 600},
    kVoiceLines,
    nullptr,
    true,
};

}  // namespace quillamore::bathroom_tables
