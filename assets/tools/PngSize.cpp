/*
 * Takes a picture's width and height from the first 24 bytes of its file, giving nullopt as soon
 * as the read, a marker or the range fails.
 */
#include "PngSize.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>

namespace quillamore::assets {

namespace {

constexpr std::array<unsigned char, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// Bytes 00 00 02 80 give 2 * 256 + 128 = 640, whatever the machine's own byte order.
std::uint32_t bigEndian(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

}  // namespace

std::optional<PixelSize> readPngSize(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // Signature, then the IHDR chunk: length, type, width, height.
    std::array<unsigned char, 24> head{};
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return std::nullopt;
    if (std::memcmp(head.data(), kSignature.data(), kSignature.size()) != 0) return std::nullopt;
    // The type stands at 12, after 8 signature bytes and 4 length bytes.
    if (std::memcmp(head.data() + 12, "IHDR", 4) != 0) return std::nullopt;
    const std::uint32_t width = bigEndian(head.data() + 16), height = bigEndian(head.data() + 20);
    // The upper limit makes both values fit the int casts below.
    if (width == 0 || height == 0 || width > 0x7fffffff || height > 0x7fffffff) return std::nullopt;
    return PixelSize{static_cast<int>(width), static_cast<int>(height)};
}

}  // namespace quillamore::assets
