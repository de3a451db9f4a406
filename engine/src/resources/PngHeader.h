#pragma once
// The size of a PNG file from its header alone: signature, IHDR chunk, and an IEND chunk at the end
// (which catches truncated files without decoding them).

#include <cstddef>
#include <cstdint>
#include <string>

namespace engine {

// The largest texture side the target phones take. Larger claims are treated as damage rather than
// pictures: decoding one, or drawing its checker, would stall the frame on hundreds of megabytes.
inline constexpr int kMaxPictureSide = 4096;

struct PngHeader {
    enum class Status { Ok, Missing, NotPng };
    Status status = Status::Missing;
    int width = 0;
    int height = 0;
};

PngHeader readPngHeader(const std::string& path);
// The same reading of a whole file held in memory.
PngHeader pngHeaderOf(const std::uint8_t* bytes, std::size_t size);

}  // namespace engine
