#include <engine/resources/PngFile.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

namespace engine {
namespace {

using Bytes = std::vector<unsigned char>;

Bytes& bytesOf(SDL_RWops* stream) {
    return *static_cast<Bytes*>(stream->hidden.unknown.data1);
}

// A write-only stream that grows in memory; the encoder only appends.
size_t appendBytes(SDL_RWops* stream, const void* data, size_t size, size_t count) {
    const auto* from = static_cast<const unsigned char*>(data);
    bytesOf(stream).insert(bytesOf(stream).end(), from, from + size * count);
    return count;
}

Sint64 streamSize(SDL_RWops* stream) {
    return static_cast<Sint64>(bytesOf(stream).size());
}

Sint64 seekEnd(SDL_RWops* stream, Sint64 offset, int whence) {
    // Only "where am I" is answered: the encoder never goes back.
    return offset == 0 && whence != RW_SEEK_SET ? streamSize(stream) : -1;
}

int closeStream(SDL_RWops* stream) {
    SDL_FreeRW(stream);
    return 0;
}

bool encodePng(SDL_Surface* picture, Bytes& png, std::string& error) {
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream) {
        error = SDL_GetError();
        return false;
    }
    stream->size = streamSize;
    stream->seek = seekEnd;
    stream->write = appendBytes;
    stream->close = closeStream;
    stream->hidden.unknown.data1 = &png;
    if (IMG_SavePNG_RW(picture, stream, 1) != 0 || png.empty()) {
        error = std::string("cannot encode the picture: ") + SDL_GetError();
        return false;
    }
    return true;
}

}  // namespace

bool savePngFile(SDL_Surface* picture, const std::string& path, std::string& error) {
    if (!picture) {
        // The picture is one SDL could not make; its reason is still SDL's last error.
        error = SDL_GetError();
        return false;
    }
    Bytes png;
    if (!encodePng(picture, png, error)) return false;

    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        error = std::strerror(errno);
        return false;
    }
    const bool written = std::fwrite(png.data(), 1, png.size(), file) == png.size() && std::fflush(file) == 0;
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
