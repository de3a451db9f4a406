/*
 * Holds a picture's pixels in one owned block, four colour bytes to a pixel, which moves hand over
 * and copies duplicate. The zeroing constructor and fromPixels both take their storage from
 * uninitialized, whose contents must be written before they are read.
 */
#include <engine/resources/Image.h>

#include <cstring>
#include <utility>

namespace engine {

Image::Image(int width, int height) {
    if (width <= 0 || height <= 0) return;
    *this = uninitialized(width, height);
    std::memset(data(), 0, byteCount());
}

Image::Image(int width, int height, std::unique_ptr<std::uint8_t[]> pixels)
    : width_(width), height_(height), pixels_(std::move(pixels)) {}

// The source's sides become zero along with losing its pixels, so it does not go on claiming a
// size it no longer has.
Image::Image(Image&& other) noexcept
    : width_(std::exchange(other.width_, 0)),
      height_(std::exchange(other.height_, 0)),
      pixels_(std::move(other.pixels_)) {}

Image& Image::operator=(Image&& other) noexcept {
    width_ = std::exchange(other.width_, 0);
    height_ = std::exchange(other.height_, 0);
    pixels_ = std::move(other.pixels_);
    return *this;
}

Image Image::uninitialized(int width, int height) {
    if (width <= 0 || height <= 0) return {};
    // Widened before multiplying, since 50000 x 50000 already exceeds a 32-bit int.
    const std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * kChannels;
    return Image(width, height, std::make_unique_for_overwrite<std::uint8_t[]>(bytes));
}

Image Image::fromPixels(const std::uint8_t* rgba, int width, int height) {
    if (!rgba) return {};
    Image image = uninitialized(width, height);
    if (image) std::memcpy(image.data(), rgba, image.byteCount());
    return image;
}

Image Image::copy() const {
    return fromPixels(data(), width_, height_);
}

// The caller keeps x and y inside the picture; nothing is checked here.
Color4B Image::pixelAt(int x, int y) const {
    const std::uint8_t* p = row(y) + static_cast<std::size_t>(x) * kChannels;
    return Color4B{p[0], p[1], p[2], p[3]};
}

void Image::setPixel(int x, int y, Color4B color) {
    std::uint8_t* p = row(y) + static_cast<std::size_t>(x) * kChannels;
    p[0] = color.r;
    p[1] = color.g;
    p[2] = color.b;
    p[3] = color.a;
}

void Image::fill(Color4B color) {
    if (empty()) return;
    for (int x = 0; x < width_; ++x) setPixel(x, 0, color);
    // Row 0 serves as the pattern for the rows below.
    for (int y = 1; y < height_; ++y) std::memcpy(row(y), row(0), rowBytes());
}

}  // namespace engine
