#pragma once
// Standard Base64 (RFC 4648 alphabet, "=" padding, no line breaks) for the report's picture.

#include <cstddef>
#include <string>

namespace quillamore {

std::string base64_encode(const unsigned char* bytes, std::size_t length);
// The length of the text base64_encode gives for that many bytes.
constexpr std::size_t base64Length(std::size_t length) {
    return (length + 2) / 3 * 4;
}

}  // namespace quillamore
