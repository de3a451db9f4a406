#pragma once
// PNG pictures to and from Images, on zlib alone, the same on every platform.
//
// The decoder reads every standard PNG: grey, RGB, palette, grey with alpha and RGBA, at each bit
// depth the format allows, with a palette's or a colour key's transparency, plain or Adam7
// interlaced. Samples of fewer than 8 bits are scaled to the full byte, 16-bit samples keep their
// high byte; gamma and colour-space chunks are left alone. A damaged critical chunk (its CRC), a
// truncated stream or a side over kMaxPngSide is refused before any pixel memory is taken.
//
// The encoder writes 8-bit RGBA, or RGB when the alpha channel is to be dropped, and the same
// bytes for the same picture every time.

#include <engine/resources/Image.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace engine {

// The largest side of a picture the engine takes (the largest texture the target phones take).
constexpr int kMaxPngSide = 4096;

// The picture; empty, with the reason in error, when the bytes are not a PNG it can use.
Image decodePng(std::span<const std::uint8_t> bytes, std::string& error);

// Where a picture decodes to: asked once for rows of width * 4 bytes, pitch bytes apart, after the
// file was checked and before a pixel is inflated; null when there is no room. The image data
// inflates from the file's bytes a row at a time, so decoding holds little beyond these rows.
using PngDestination = std::function<std::uint8_t*(int width, int height, std::size_t& pitch)>;
// False, with the reason, when the bytes are not a PNG it can use; the rows may then be half written.
bool decodePng(std::span<const std::uint8_t> bytes, const PngDestination& destination, std::string& error);

enum class PngChannels { Rgba, Rgb };
// The PNG file's bytes; empty for an empty picture.
std::vector<std::uint8_t> encodePng(const Image& picture, PngChannels channels);

}  // namespace engine
