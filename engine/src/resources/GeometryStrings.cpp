#include "GeometryStrings.h"

#include <cstdlib>
#include <vector>

namespace engine {

namespace {

// The numbers between the braces and commas; nullopt unless there are exactly `count` of them and
// nothing else but braces, commas and spaces.
std::optional<std::vector<float>> numbers(const std::string& text, std::size_t count) {
    std::vector<float> values;
    const char* p = text.c_str();
    while (*p) {
        if (*p == '{' || *p == '}' || *p == ',' || *p == ' ' || *p == '\t') {
            ++p;
            continue;
        }
        char* end = nullptr;
        const float value = std::strtof(p, &end);
        if (end == p) return std::nullopt;
        values.push_back(value);
        p = end;
    }
    if (values.size() != count) return std::nullopt;
    return values;
}

}  // namespace

std::optional<Vec2> parseVec2(const std::string& text) {
    const auto v = numbers(text, 2);
    if (!v) return std::nullopt;
    return Vec2((*v)[0], (*v)[1]);
}

std::optional<Size> parseSize(const std::string& text) {
    const auto v = numbers(text, 2);
    if (!v) return std::nullopt;
    return Size((*v)[0], (*v)[1]);
}

std::optional<Rect> parseRect(const std::string& text) {
    const auto v = numbers(text, 4);
    if (!v) return std::nullopt;
    return Rect((*v)[0], (*v)[1], (*v)[2], (*v)[3]);
}

}  // namespace engine
