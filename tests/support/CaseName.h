#pragma once
// Readable names for the cases of a parameterised test: gtest prints a struct parameter as a dump of
// its bytes otherwise.

#include <cctype>
#include <cstddef>
#include <string>
#include <string_view>

namespace test_support {

// The case's number, then its own text with letters and digits kept and every other run of bytes one
// underscore, cut to a readable length: caseName(3, "wait -1") is "3_wait_1".
inline std::string caseName(std::size_t index, std::string_view text) {
    std::string name = std::to_string(index);
    bool gap = true;
    for (const char c : text) {
        if (name.size() >= 48) break;
        if (std::isalnum(static_cast<unsigned char>(c))) {
            if (gap) name += '_';
            name += c;
            gap = false;
        } else {
            gap = true;
        }
    }
    return name;
}

// For INSTANTIATE_TEST_SUITE_P: names each case by the text describe(parameter) gives.
template <class Describe>
auto namedBy(Describe describe) {
    return [describe](const auto& info) { return caseName(info.index, describe(info.param)); };
}

}  // namespace test_support
