#pragma once
// The pieces of the PNG file format the header reader, the decoder and the encoder share.

#include <zlib.h>

#include <array>
#include <cstddef>
#include <cstdint>

namespace engine::png {

constexpr std::array<std::uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

inline std::uint32_t bigEndian32(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// A chunk's CRC: over its type and data.
inline std::uint32_t crcOf(const std::uint8_t* typeAndData, std::size_t size) {
    return static_cast<std::uint32_t>(crc32(crc32(0L, Z_NULL, 0), typeAndData, static_cast<uInt>(size)));
}

}  // namespace engine::png
