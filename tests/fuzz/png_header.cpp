// The PNG header reader: any bytes are a picture of a sane size, or not a picture.
#include "resources/PngHeader.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const engine::PngHeader header = engine::pngHeaderOf(data, size);
    if (header.status == engine::PngHeader::Status::Ok) {
        if (header.width < 1 || header.height < 1 || header.width > 4096 || header.height > 4096)
            __builtin_trap();
    } else if (header.width != 0 || header.height != 0) {
        __builtin_trap();
    }
    return 0;
}
