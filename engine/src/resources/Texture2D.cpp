#include <engine/resources/FileUtils.h>
#include <engine/resources/Texture2D.h>
#include <engine/resources/TextureWatcher.h>
#include <engine/services/Log.h>

#include "MissingPicture.h"
#include "PngHeader.h"

#include <SDL.h>
#include <SDL_image.h>

#include <atomic>
#include <cstring>

namespace engine {

namespace {

std::uint64_t nextGeneration() {
    static std::atomic<std::uint64_t> counter{0};
    return ++counter;
}

std::string generatedKey() {
    static std::atomic<unsigned> counter{0};
    return "<texture " + std::to_string(++counter) + ">";
}

SurfacePtr toRgba(SurfacePtr surface) {
    if (!surface || surface->format->format == SDL_PIXELFORMAT_RGBA32) return surface;
    return SurfacePtr(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

}  // namespace

Texture2D* Texture2D::createWithFile(const std::string& file) {
    return createAutoreleased<Texture2D>(file);
}

Texture2D* Texture2D::createWithSurface(SurfacePtr surface, std::string key) {
    return createAutoreleased<Texture2D>(std::move(surface), std::move(key));
}

Texture2D* Texture2D::createWithPixels(const std::uint8_t* rgba, int width, int height, std::string key) {
    if (!rgba || width <= 0 || height <= 0) return nullptr;
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) return nullptr;
    for (int y = 0; y < height; ++y)
        std::memcpy(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch, rgba + y * width * 4,
                    static_cast<std::size_t>(width) * 4);
    return createWithSurface(std::move(surface), std::move(key));
}

Texture2D* Texture2D::createWithPngFileAt(const std::string& path) {
    if (readPngHeader(path).status != PngHeader::Status::Ok) return nullptr;
    return createWithSurface(SurfacePtr(IMG_Load(path.c_str())), path);
}

RefPtr<Texture2D> Texture2D::load(const std::string& file) {
    auto* texture = new Texture2D();
    texture->init(file);
    RefPtr<Texture2D> owner(texture);
    texture->release();
    return owner;
}

Texture2D::~Texture2D() {
    TextureWatcher::announceGone(*this);
}

bool Texture2D::init(const std::string& file) {
    name_ = file;
    fromFile_ = true;
    readHeader();
    bumpGeneration();
    return true;
}

bool Texture2D::init(SurfacePtr surface, std::string key) {
    surface = toRgba(std::move(surface));
    if (!surface) return false;
    name_ = key.empty() ? generatedKey() : std::move(key);
    width_ = surface->w;
    height_ = surface->h;
    surface_ = std::move(surface);
    bumpGeneration();
    return true;
}

void Texture2D::readHeader() {
    const bool wasMissing = missing_;
    missing_ = false;
    surface_.reset();
    if (!FileUtils::isPlainName(name_)) {
        // FileUtils reports the refusal itself.
        if (!wasMissing) FileUtils::getInstance().fullPathForFilename(name_);
        becomeMissing();
        return;
    }
    const PngHeader header = readPngHeader(FileUtils::getInstance().fullPathForFilename(name_));
    if (header.status == PngHeader::Status::Ok) {
        width_ = header.width;
        height_ = header.height;
        return;
    }
    if (!wasMissing) {
        if (header.status == PngHeader::Status::Missing)
            log("Texture2D: missing picture \"%s\"", name_.c_str());
        else
            log("Texture2D: \"%s\" is not a complete PNG picture", name_.c_str());
    }
    becomeMissing();
}

void Texture2D::becomeMissing() {
    missing_ = true;
    width_ = kMissingSize;
    height_ = kMissingSize;
}

SDL_Surface* Texture2D::pixels() {
    if (pendingPixels_) {
        const std::function<SurfacePtr()> fetch = std::move(pendingPixels_);
        pendingPixels_ = nullptr;
        SurfacePtr fetched = toRgba(fetch());
        if (fetched && fetched->w == width_ && fetched->h == height_) surface_ = std::move(fetched);
    }
    if (!surface_) decode();
    return surface_.get();
}

void Texture2D::releasePixels() {
    if (fromFile_ && !pendingPixels_) surface_.reset();
}

void Texture2D::decode() {
    if (!missing_) {
        if (auto data = FileUtils::getInstance().getFileData(name_)) {
            SDL_RWops* stream = SDL_RWFromConstMem(data->data(), static_cast<int>(data->size()));
            surface_ = toRgba(SurfacePtr(stream ? IMG_Load_RW(stream, 1) : nullptr));
        }
        if (surface_) {
            width_ = surface_->w;
            height_ = surface_->h;
            return;
        }
        log("Texture2D: cannot decode picture \"%s\": %s", name_.c_str(), IMG_GetError());
        // A header that lied about the size must not make a checker of that size.
        becomeMissing();
    }
    surface_ = makeMissingPicture();
}

void Texture2D::updateWithSurface(SurfacePtr surface) {
    surface = toRgba(std::move(surface));
    if (!surface) return;
    width_ = surface->w;
    height_ = surface->h;
    surface_ = std::move(surface);
    pendingPixels_ = nullptr;
    missing_ = false;
    fromFile_ = false;
    bumpGeneration();
}

void Texture2D::changePixelsLater(std::function<SurfacePtr()> fetch) {
    pendingPixels_ = std::move(fetch);
    bumpGeneration();
}

void Texture2D::reload() {
    if (fromFile_) readHeader();
    bumpGeneration();
}

void Texture2D::bumpGeneration() {
    generation_ = nextGeneration();
}

}  // namespace engine
