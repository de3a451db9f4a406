#include "PngHeader.h"

#include "PngFormat.h"

#include <engine/resources/PngCodec.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>

namespace engine {

namespace {

// A zero-length IEND chunk with its fixed CRC.
constexpr std::array<std::uint8_t, 12> kEnd = {0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xae, 0x42, 0x60, 0x82};
// Signature, IHDR length and type, width, height.
constexpr std::size_t kHeadBytes = 8 + 4 + 4 + 4 + 4;
// Larger claims are treated as damage rather than pictures: decoding one, or drawing its checker,
// would stall the frame on hundreds of megabytes.
constexpr auto kMaxSide = static_cast<std::uint32_t>(kMaxPictureSide);
using png::bigEndian32;
using png::kSignature;

// The file's first kHeadBytes (head) and last kEnd.size() bytes (tail), of a file of size bytes.
PngHeader judge(const std::uint8_t* head, const std::uint8_t* tail, std::uint64_t size) {
    PngHeader header;
    header.status = PngHeader::Status::NotPng;
    if (size < kHeadBytes + kEnd.size()) return header;
    if (std::memcmp(head, kSignature.data(), kSignature.size()) != 0) return header;
    if (bigEndian32(head + 8) != 13 || std::memcmp(head + 12, "IHDR", 4) != 0) return header;
    const std::uint32_t width = bigEndian32(head + 16);
    const std::uint32_t height = bigEndian32(head + 20);
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide) return header;
    if (std::memcmp(tail, kEnd.data(), kEnd.size()) != 0) return header;

    header.status = PngHeader::Status::Ok;
    header.width = static_cast<int>(width);
    header.height = static_cast<int>(height);
    return header;
}

}  // namespace

PngHeader readPngHeader(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (path.empty() || !in) return {};
    std::array<std::uint8_t, kHeadBytes> head{};
    std::array<std::uint8_t, kEnd.size()> tail{};
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    if (size < static_cast<std::streamoff>(head.size() + tail.size()))
        return judge(head.data(), tail.data(), 0);
    in.seekg(0);
    in.read(reinterpret_cast<char*>(head.data()), head.size());
    in.seekg(size - static_cast<std::streamoff>(tail.size()));
    in.read(reinterpret_cast<char*>(tail.data()), tail.size());
    if (!in) return judge(head.data(), tail.data(), 0);
    return judge(head.data(), tail.data(), static_cast<std::uint64_t>(size));
}

PngHeader pngHeaderOf(const std::uint8_t* bytes, std::size_t size) {
    if (size < kHeadBytes + kEnd.size()) return judge(nullptr, nullptr, 0);
    return judge(bytes, bytes + size - kEnd.size(), size);
}

}  // namespace engine
