#pragma once
// Small look-ups in the event lines a headless run records ("audio\tstopall", "log\t...").

#include <algorithm>
#include <string>
#include <vector>

namespace quillamore::testing {

using Lines = std::vector<std::string>;

inline bool contains(const Lines& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Lines holding the text anywhere.
inline std::size_t countMentioning(const Lines& lines, const std::string& text) {
    return static_cast<std::size_t>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
        return line.find(text) != std::string::npos;
    }));
}

}  // namespace quillamore::testing
