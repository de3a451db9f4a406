#pragma once
// Writes a picture as a PNG file and says whether it truly reached the file: the PNG is made in
// memory first, then the file written and closed with every step checked (a full disk included).

#include <engine/resources/PngCodec.h>

#include <string>

namespace engine {

// False, with the reason in error, when the picture is empty or the file cannot be written. Rgb
// drops the alpha channel: every pixel then reads back opaque.
bool savePngFile(const Image& picture, const std::string& path, std::string& error,
                 PngChannels channels = PngChannels::Rgba);

}  // namespace engine
