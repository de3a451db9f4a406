#pragma once
// An owned picture in memory: RGBA8 with straight (not premultiplied) alpha, rows top first and
// tightly packed (a row is width * 4 bytes). Move-only, so a frame-sized buffer is never copied by
// accident; copy() says so when one is meant. An empty image (no pixels) stands for "none".

#include <engine/base/Geometry.h>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace engine {

class Image {
public:
    static constexpr int kChannels = 4;

    Image() = default;
    // width x height transparent black pixels; empty when either side is not positive.
    Image(int width, int height);
    Image(Image&& other) noexcept;
    Image& operator=(Image&& other) noexcept;
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;
    ~Image() = default;

    // width x height pixels whose bytes the caller writes at once (a decoder, a read-back).
    static Image uninitialized(int width, int height);
    // width x height pixels copied from rgba (rows of width * 4 bytes, top first).
    static Image fromPixels(const std::uint8_t* rgba, int width, int height);

    Image copy() const;

    bool empty() const { return !pixels_; }
    explicit operator bool() const { return !empty(); }
    int width() const { return width_; }
    int height() const { return height_; }
    std::size_t rowBytes() const { return static_cast<std::size_t>(width_) * kChannels; }
    std::size_t byteCount() const { return rowBytes() * static_cast<std::size_t>(height_); }

    std::uint8_t* data() { return pixels_.get(); }
    const std::uint8_t* data() const { return pixels_.get(); }
    std::uint8_t* row(int y) { return pixels_.get() + rowBytes() * static_cast<std::size_t>(y); }
    const std::uint8_t* row(int y) const { return pixels_.get() + rowBytes() * static_cast<std::size_t>(y); }

    Color4B pixelAt(int x, int y) const;
    void setPixel(int x, int y, Color4B color);
    void fill(Color4B color);

private:
    Image(int width, int height, std::unique_ptr<std::uint8_t[]> pixels);

    int width_ = 0;
    int height_ = 0;
    std::unique_ptr<std::uint8_t[]> pixels_;
};

}  // namespace engine
