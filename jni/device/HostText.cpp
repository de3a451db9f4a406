#include "HostText.h"

#include <engine/services/Log.h>

namespace quillamore::jni {
namespace {

constexpr std::size_t kHeader = 3;  // width, height, line count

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

}  // namespace quillamore::jni
