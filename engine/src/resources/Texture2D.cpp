/*
 * Holds a picture whose size is known at once but whose pixels are decoded only when asked for. A
 * texture made from a file reads just the header, and pixels() later runs a waiting fetch or
 * decodes the file; one made from an image keeps the pixels it was given. When the file cannot be
 * used, the texture turns into a checker of a fixed size instead of failing. Changes to the
 * picture give the texture a new generation number, by which an older state can be told from the
 * present one.
 */
#include <engine/resources/FileUtils.h>
#include <engine/resources/PngCodec.h>
#include <engine/resources/Texture2D.h>
#include <engine/resources/TextureWatcher.h>
#include <engine/services/Log.h>

#include "MissingPicture.h"
#include "PngHeader.h"

#include <atomic>
#include <fstream>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

namespace engine {

namespace {

// One counter serves all textures, so two of them do not share a number, even if one is created at
// the address of another already destroyed. The first number given is 1.
std::uint64_t nextGeneration() {
    static std::atomic<std::uint64_t> counter{0};
    return ++counter;
}

std::string generatedKey() {
    static std::atomic<unsigned> counter{0};
    return "<texture " + std::to_string(++counter) + ">";
}

std::vector<std::uint8_t> readWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return in ? std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {})
              : std::vector<std::uint8_t>{};
}

}  // namespace

Texture2D* Texture2D::createWithFile(const std::string& file) {
    return createAutoreleased<Texture2D>(file);
}

Texture2D* Texture2D::createWithImage(Image picture, std::string key) {
    return createAutoreleased<Texture2D>(std::move(picture), std::move(key));
}

Texture2D* Texture2D::createWithPixels(const std::uint8_t* rgba, int width, int height, std::string key) {
    return createWithImage(Image::fromPixels(rgba, width, height), std::move(key));
}

// The header is checked first, so a damaged or truncated file gives null without a decode. The
// path becomes the texture's key, but the texture counts as made from an image and does not go
// back to the file.
Texture2D* Texture2D::createWithPngFileAt(const std::string& path) {
    const std::vector<std::uint8_t> bytes = readWholeFile(path);
    if (pngHeaderOf(bytes.data(), bytes.size()).status != PngHeader::Status::Ok) return nullptr;
    std::string error;
    return createWithImage(decodePng(bytes, error), path);
}

RefPtr<Texture2D> Texture2D::load(const std::string& file) {
    auto* texture = new Texture2D();
    texture->init(file);
    RefPtr<Texture2D> owner(texture);
    // Gives up the reference the new object started with, leaving owner as the only holder.
    texture->release();
    return owner;
}

Texture2D::~Texture2D() {
    // Runs while the members still exist, so a watcher can read the texture during the call but
    // must not keep it.
    TextureWatcher::announceGone(*this);
}

// Succeeds even for a missing or broken file, which becomes the checker.
bool Texture2D::init(const std::string& file) {
    name_ = file;
    fromFile_ = true;
    readHeader();
    bumpGeneration();
    return true;
}

bool Texture2D::init(Image picture, std::string key) {
    if (picture.empty()) return false;
    name_ = key.empty() ? generatedKey() : std::move(key);
    width_ = picture.width();
    height_ = picture.height();
    picture_ = std::move(picture);
    bumpGeneration();
    return true;
}

void Texture2D::readHeader() {
    // Remembered so that reloading a picture that is still missing does not log the same message
    // again.
    const bool wasMissing = missing_;
    missing_ = false;
    // Dropping the old pixels makes the next pixels() call decode the file as it is now.
    picture_ = Image();
    if (!FileUtils::isPlainName(name_)) {
        // FileUtils reports the refusal itself.
        if (!wasMissing) FileUtils::getInstance().fullPathForFilename(name_);
        becomeMissing();
        return;
    }
    // From a disk only the head and the end of the file are read; a reader with no disk behind it
    // (the app package) hands the whole file over, which the first decode then takes instead of
    // asking for it again.
    const FileUtils& files = FileUtils::getInstance();
    const std::string path = files.fullPathForFilename(name_);
    PngHeader header;
    fileBytes_.clear();
    if (!path.empty()) {
        header = readPngHeader(path);
    } else if (auto bytes = files.getFileData(name_)) {
        header = pngHeaderOf(bytes->data(), bytes->size());
        if (header.status == PngHeader::Status::Ok) fileBytes_ = std::move(*bytes);
    }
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

// The reference is to the texture's own picture, so it shows whatever a later change or release
// leaves there.
const Image& Texture2D::pixels() {
    if (pendingPixels_) {
        // The fetch is taken out and the member cleared before the call, so it runs once and may
        // itself set a new one.
        const std::function<Image()> fetch = std::move(pendingPixels_);
        pendingPixels_ = nullptr;
        Image fetched = fetch();
        // A result of another size is dropped and the earlier picture stays, since width_ and
        // height_ have already been given out.
        if (fetched && fetched.width() == width_ && fetched.height() == height_)
            picture_ = std::move(fetched);
    }
    if (picture_.empty()) decode();
    return picture_;
}

void Texture2D::releasePixels() {
    // Pixels given as an image have no file to come back from, so they stay. They also stay while
    // a fetch is waiting, as they are the fallback if its result does not fit.
    if (fromFile_ && !pendingPixels_) picture_ = Image();
}

std::optional<std::vector<std::uint8_t>> Texture2D::takeFileBytes() {
    // The kept bytes are handed over once and the member is left empty, so later decodes ask
    // FileUtils again.
    if (!fileBytes_.empty()) return std::exchange(fileBytes_, {});
    return FileUtils::getInstance().getFileData(name_);
}

// Decodes straight into the caller's memory without filling picture_. It applies only when the
// file is the source of the pixels and none are held yet. The destination is asked for only if the
// decoded size matches the header's, so it can rely on width_ and height_.
bool Texture2D::decodeInto(const PngDestination& destination) {
    if (!fromFile_ || missing_ || pendingPixels_ || !picture_.empty()) return false;
    const std::optional<std::vector<std::uint8_t>> data = takeFileBytes();
    std::string error;
    return data && decodePng(
                       *data,
                       [&](int width, int height, std::size_t& pitch) -> std::uint8_t* {
                           return width == width_ && height == height_ ? destination(width, height, pitch)
                                                                       : nullptr;
                       },
                       error);
}

void Texture2D::decode() {
    if (!missing_) {
        // Stays as the reason when no bytes arrive; otherwise decodePng is given the string to
        // fill.
        std::string error = "cannot read the file";
        if (const std::optional<std::vector<std::uint8_t>> data = takeFileBytes())
            picture_ = decodePng(*data, error);
        if (picture_) {
            width_ = picture_.width();
            height_ = picture_.height();
            return;
        }
        log("Texture2D: cannot decode picture \"%s\": %s", name_.c_str(), error.c_str());
        // A header that lied about the size must not make a checker of that size.
        becomeMissing();
    }
    picture_ = makeMissingPicture();
}

void Texture2D::updateWithImage(Image picture) {
    if (picture.empty()) return;
    width_ = picture.width();
    height_ = picture.height();
    picture_ = std::move(picture);
    // An older fetch must not overwrite the new picture.
    pendingPixels_ = nullptr;
    missing_ = false;
    // From here on, reload() and releasePixels() leave the pixels alone.
    fromFile_ = false;
    bumpGeneration();
}

// The size must stay the same. The generation changes now although the fetch waits for the next
// pixels() call, and a second call before that replaces the first fetch.
void Texture2D::changePixelsLater(std::function<Image()> fetch) {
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
