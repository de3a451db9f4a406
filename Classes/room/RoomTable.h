#pragma once
// What tells one room's shared machinery from another's: the animal's placement, the frame's offsets
// and language tag, the voice lines, and the few build and log differences. Each room supplies one.

#include "room/Avatar.h"
#include "room/RoomFrame.h"

#include <span>

namespace quillamore {

// The line `playvocal` says for a voice-cue tool.
struct VoiceLine {
    int tool;
    const char* file;
};

struct RoomTable {
    const char* className;  // the scene's name in the trace and the dump
    avatar::Placement placement;
    FrameLayout frame;
    std::span<const VoiceLine> voiceLines;
    void (*extraHostCall)();  // after mainScreenFalse; null for none
    bool logsSettingTag;      // SETTING first logs "setting_tag==%d"
};

// The voice line of a tool, or null when it has none.
const char* voiceLineFor(std::span<const VoiceLine> lines, int tool);

}  // namespace quillamore
