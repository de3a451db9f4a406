#pragma once
// Geometry written as text in frame lists: "{x,y}" and "{{x,y},{w,h}}".

#include <engine/base/Geometry.h>

#include <optional>
#include <string>

namespace engine {

std::optional<Vec2> parseVec2(const std::string& text);
std::optional<Size> parseSize(const std::string& text);
std::optional<Rect> parseRect(const std::string& text);

}  // namespace engine
