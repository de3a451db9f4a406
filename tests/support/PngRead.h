#pragma once
// A PNG file read into a picture with the engine's decoder; empty when it cannot be read.

#include <engine/resources/PngCodec.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace test_support {

inline engine::Image readPngFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    std::string error;
    return engine::decodePng(bytes, error);
}

constexpr int kPngRgba = 6;
constexpr int kPngRgb = 2;

// The colour type byte of a PNG file's header (kPngRgba, kPngRgb, …); -1 when it has none.
inline int pngColourType(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<char> head(26);
    return in.read(head.data(), 26) ? static_cast<unsigned char>(head[25]) : -1;
}

}  // namespace test_support
