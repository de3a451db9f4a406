/*
 * Encodes a picture in memory first and only then opens the target file, so a picture that is
 * empty or cannot be encoded leaves an existing file at that path untouched.
 */
#include <engine/resources/PngFile.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace engine {

bool savePngFile(const Image& picture, const std::string& path, std::string& error, PngChannels channels) {
    if (picture.empty()) {
        error = "there is no picture to save";
        return false;
    }
    const std::vector<std::uint8_t> png = encodePng(picture, channels);
    if (png.empty()) {
        error = "cannot encode the picture";
        return false;
    }

    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        error = std::strerror(errno);
        return false;
    }
    // The flush pushes buffered bytes out here, so that a full disk shows up while errno still
    // belongs to the write.
    const bool written = std::fwrite(png.data(), 1, png.size(), file) == png.size() && std::fflush(file) == 0;
    // Saved before fclose, which may set errno itself.
    const int writeErrno = errno;
    const bool closed = std::fclose(file) == 0;
    if (written && closed) return true;
    error = std::strerror(written ? errno : writeErrno);
    // No half-written picture is left behind (a device such as /dev/full stays, of course).
    std::error_code ignored;
    if (std::filesystem::is_regular_file(path, ignored)) std::filesystem::remove(path, ignored);
    return false;
}

}  // namespace engine
