// The PNG decoder: any bytes give a picture within the size limit or a reason, never a crash; and a
// picture it gives survives our encoder and itself unchanged.
#include <engine/resources/PngCodec.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const engine::Image picture = engine::decodePng(std::span<const std::uint8_t>(data, size), error);
    if (picture.empty()) {
        if (error.empty()) __builtin_trap();
        return 0;
    }
    if (picture.width() > engine::kMaxPngSide || picture.height() > engine::kMaxPngSide) __builtin_trap();
    const engine::Image again =
        engine::decodePng(engine::encodePng(picture, engine::PngChannels::Rgba), error);
    if (again.width() != picture.width() || again.height() != picture.height() ||
        std::memcmp(again.data(), picture.data(), picture.byteCount()) != 0)
        __builtin_trap();
    return 0;
}
