// The sprite-frame list reader: any bytes are a whole list of frames, or refused with the reason; a
// frame judged drawable from a sheet has finite geometry inside it.
#include "resources/FrameListReader.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

bool inside(float start, float length, float limit) {
    return std::isfinite(start) && std::isfinite(length) && start >= 0 && length >= 0 &&
           start + length <= limit;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const engine::FrameList list = engine::readFrameList(std::vector<std::uint8_t>(data, data + size));
    const bool refused = list.error != engine::FrameList::Error::None;
    if (refused && !list.frames.empty()) __builtin_trap();
    if ((list.error == engine::FrameList::Error::MalformedFrame) != !list.badFrame.empty()) __builtin_trap();
    const engine::Size sheet(64, 64);
    for (const engine::FrameDescription& frame : list.frames) {
        if (!engine::frameFault(frame, sheet).empty()) continue;
        const engine::Rect& r = frame.rect;
        const float across = frame.rotated ? r.size.height : r.size.width;
        const float down = frame.rotated ? r.size.width : r.size.height;
        if (!inside(r.origin.x, across, sheet.width) || !inside(r.origin.y, down, sheet.height) ||
            !std::isfinite(frame.offset.x) || !std::isfinite(frame.offset.y) ||
            !inside(0, frame.originalSize.width, 4096) || !inside(0, frame.originalSize.height, 4096))
            __builtin_trap();
    }
    return 0;
}
