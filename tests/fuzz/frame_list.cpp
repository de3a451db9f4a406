// The sprite-frame list reader: any bytes are a whole list of frames, or refused with the reason.
#include "resources/FrameListReader.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const engine::FrameList list = engine::readFrameList(std::vector<std::uint8_t>(data, data + size));
    const bool refused = list.error != engine::FrameList::Error::None;
    if (refused && !list.frames.empty()) __builtin_trap();
    if ((list.error == engine::FrameList::Error::MalformedFrame) != !list.badFrame.empty()) __builtin_trap();
    return 0;
}
