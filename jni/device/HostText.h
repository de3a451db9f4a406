#pragma once
// A label's text drawn into pixels by the host (its fonts, its shaping), as a plain C++ picture. Engine
// thread. The engine's text drawing will take it as its source on the device.

#include "DeviceHost.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quillamore::jni {

enum class TextAlignment { Left = 0, Centre = 1, Right = 2 };

struct TextRequest {
    std::string text;
    std::string fontName;
    float fontSize = 0;
    std::uint32_t argb = 0xFFFFFFFF;
    int boxWidth = 0;   // 0: as wide as the text
    int boxHeight = 0;  // 0: as high as the text
    TextAlignment alignment = TextAlignment::Left;
};

struct DrawnText {
    int width = 0;
    int height = 0;
    int lineCount = 0;
    std::vector<std::uint8_t> rgba;  // width * height pixels, straight (not premultiplied) alpha
};

// Empty when the host cannot draw it, or answers anything but width, height, line count and
// width * height pixels (logged).
std::optional<DrawnText> drawText(DeviceHost& host, const TextRequest& request);

}  // namespace quillamore::jni
