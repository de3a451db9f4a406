#pragma once
// Reads a .plist frame list (formats 0 to 3) into frame descriptions, without touching any cache:
// the whole list is read or it is refused with the reason. Whether each frame fits its sheet is
// judged apart, once the sheet is known.

#include <engine/base/Geometry.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct FrameDescription {
    std::string name;
    Rect rect;
    bool rotated = false;
    Vec2 offset;
    Size originalSize;
    std::vector<std::string> aliases;
};

struct FrameList {
    enum class Error { None, NotAFrameList, UnsupportedFormat, MalformedFrame };
    Error error = Error::None;
    std::vector<FrameDescription> frames;
    std::string textureFileName;  // from the metadata; empty when it names none
    double format = 0;            // the metadata's, also when unsupported
    std::string badFrame;         // the first malformed frame
};

FrameList readFrameList(const std::vector<std::uint8_t>& bytes);

// Why the frame cannot be drawn from a sheet of that many pixels (unknown: as large as any picture
// may be), or empty when it can. Its rectangle, as the sheet stores it (turned, when rotated), lies
// within the sheet; its offset and original size are finite and within the largest picture, the
// original size not negative.
std::string frameFault(const FrameDescription& frame, std::optional<Size> sheet);

}  // namespace engine
