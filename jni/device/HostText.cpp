#include "HostText.h"

#include <engine/services/Log.h>

#include <algorithm>
#include <cmath>

namespace quillamore::jni {
namespace {

constexpr std::size_t kHeader = 3;  // width, height, line count

TextAlignment hostAlignment(engine::TextAlignment alignment) {
    switch (alignment) {
        case engine::TextAlignment::Center:
            return TextAlignment::Centre;
        case engine::TextAlignment::Right:
            return TextAlignment::Right;
        case engine::TextAlignment::Left:
            break;
    }
    return TextAlignment::Left;
}

// A block the host drew nothing for still takes about the room its text would: a menu item that is
// only a label stays tappable. Per line: half the pixel size a character, and a line skip of 1.2 times
// it (what common sans fonts come to).
engine::Size estimatedSize(const engine::TextBlock& block) {
    std::size_t lines = 1, widest = 0, characters = 0;
    for (const char c : block.text) {
        if (c == '\n') {
            ++lines;
            characters = 0;
        } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            widest = std::max(widest, ++characters);
        }
    }
    const float size = static_cast<float>(block.pixelSize);
    return engine::Size(std::ceil(0.5f * size * static_cast<float>(widest)),
                        std::ceil(1.2f * size) * static_cast<float>(lines));
}

}  // namespace

std::optional<DrawnText> drawText(DeviceHost& host, const TextRequest& request) {
    const std::optional<std::vector<jint>> answer =
        host.callInts(HostMethod::DrawText,
                      {request.text, request.fontName, request.fontSize, static_cast<jint>(request.argb),
                       request.boxWidth, request.boxHeight, static_cast<jint>(request.alignment)});
    if (!answer) return std::nullopt;
    const std::vector<jint>& numbers = *answer;
    const bool sized = numbers.size() >= kHeader && numbers[0] >= 0 && numbers[1] >= 0 && numbers[2] >= 0;
    if (!sized || static_cast<std::uint64_t>(numbers[0]) * static_cast<std::uint64_t>(numbers[1]) !=
                      numbers.size() - kHeader) {
        engine::log("HostText: drawText answered %zu numbers, which is no picture; \"%s\" not drawn",
                    numbers.size(), request.text.c_str());
        return std::nullopt;
    }
    DrawnText drawn{numbers[0], numbers[1], numbers[2], {}};
    drawn.rgba.reserve((numbers.size() - kHeader) * 4);
    for (std::size_t i = kHeader; i < numbers.size(); ++i) {
        const auto argb = static_cast<std::uint32_t>(numbers[i]);
        for (const int shift : {16, 8, 0, 24}) drawn.rgba.push_back(static_cast<std::uint8_t>(argb >> shift));
    }
    return drawn;
}

HostTextRasterizer::Answer& HostTextRasterizer::ask(const engine::TextBlock& block) {
    if (last_ && last_->block == block && !last_->pixelsTaken) return *last_;
    TextRequest request;
    request.text = block.text;
    request.fontName = block.fontName;
    request.fontSize = static_cast<float>(block.pixelSize);
    request.boxWidth = static_cast<int>(std::ceil(block.box.width));
    request.boxHeight = static_cast<int>(std::ceil(block.box.height));
    request.alignment = hostAlignment(block.alignment);
    last_ = Answer{block, drawText(*host_, request)};
    return *last_;
}

engine::Size HostTextRasterizer::measure(const engine::TextBlock& block) {
    // Nothing to ask for: an empty text has no lines on either platform.
    if (block.text.empty()) return block.box;
    const Answer& answer = ask(block);
    const engine::Size text = answer.drawn ? engine::Size(static_cast<float>(answer.drawn->width),
                                                          static_cast<float>(answer.drawn->height))
                                           : estimatedSize(block);
    return engine::Size(block.box.width > 0 ? block.box.width : text.width,
                        block.box.height > 0 ? block.box.height : text.height);
}

engine::Image HostTextRasterizer::draw(const engine::TextBlock& block) {
    if (block.text.empty()) return {};
    Answer& answer = ask(block);
    if (!answer.drawn) return {};
    // The answer's pixels are let go once in the picture; a second draw of the block asks again.
    answer.pixelsTaken = true;
    engine::Image picture =
        engine::Image::fromPixels(answer.drawn->rgba.data(), answer.drawn->width, answer.drawn->height);
    answer.drawn->rgba = {};
    return picture;
}

}  // namespace quillamore::jni
