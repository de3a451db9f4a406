#pragma once
// A label's text drawn into pixels by the host (its fonts, its shaping, its wrapping). Engine thread.
// On a device the engine's text service is HostTextRasterizer once the host's services object is
// handed over.

#include "DeviceHost.h"

#include <engine/services/TextRasterizer.h>

#include <cstdint>
#include <memory>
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

// The engine's text service over drawText, in white (labels tint their texture). A label measures a
// block and later draws the same block: the last answer is kept for that, so it costs the host one
// call. A block the host cannot draw draws nothing, and measures about as large as its text would be.
class HostTextRasterizer : public engine::TextRasterizer {
public:
    explicit HostTextRasterizer(std::shared_ptr<DeviceHost> host) : host_(std::move(host)) {}

    engine::Size measure(const engine::TextBlock& block) override;
    engine::Image draw(const engine::TextBlock& block) override;
    void purge() override { last_.reset(); }

private:
    struct Answer {
        engine::TextBlock block;
        std::optional<DrawnText> drawn;
        bool pixelsTaken = false;
    };
    Answer& ask(const engine::TextBlock& block);

    std::shared_ptr<DeviceHost> host_;
    std::optional<Answer> last_;
};

}  // namespace quillamore::jni
