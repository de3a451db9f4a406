#pragma once
// A picture known by name and size. Pictures from files learn their size from the PNG header and
// decode their pixels only when pixels() is first called; a file that cannot be used becomes the
// 64 x 64 magenta/black "missing" checker.

#include <engine/base/Geometry.h>
#include <engine/base/Ref.h>
#include <engine/resources/Image.h>
#include <engine/resources/PngCodec.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Texture2D : public Ref {
public:
    static constexpr int kMissingSize = 64;

    // Autoreleased; never null: a missing or broken file gives the missing texture.
    static Texture2D* createWithFile(const std::string& file);
    // Takes the picture. Null when it is empty.
    static Texture2D* createWithImage(Image picture, std::string key = {});
    // rgba: width * height * 4 bytes, rows top first.
    static Texture2D* createWithPixels(const std::uint8_t* rgba, int width, int height, std::string key = {});
    // A PNG file at a full path outside the asset folder (pictures the game saved itself), decoded at
    // once. Null when it is missing, not a complete PNG or cannot be decoded.
    static Texture2D* createWithPngFileAt(const std::string& path);
    // The same as createWithFile, owned by the returned pointer alone (for caches).
    static RefPtr<Texture2D> load(const std::string& file);

    const std::string& getName() const { return name_; }
    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    // Points equal pixels.
    Size getContentSize() const { return Size(static_cast<float>(width_), static_cast<float>(height_)); }
    bool isMissing() const { return missing_; }
    bool isFromFile() const { return fromFile_; }

    // The picture, decoded on first use. Never empty: a picture that fails to decode logs one line
    // and becomes the missing texture, size and all.
    const Image& pixels();
    bool hasDecodedPixels() const { return !picture_.empty(); }
    // A renderer that keeps its own copy hands a file picture's pixels back: they decode again from
    // the file, unchanged (the generation stays), when anything asks for them. Pictures made in
    // memory (labels, canvases) keep theirs.
    void releasePixels();
    // A file picture whose pixels are not held decodes straight into rows the caller gives (a
    // renderer's own copy), which PngDestination describes, and keeps nothing; the texture's size is
    // what the rows must hold. False, with nothing logged and nothing kept, when it cannot: pixels()
    // then decodes as usual and says why.
    bool decodeInto(const PngDestination& destination);
    // Changes whenever the pixels change (decode, update, reload); unique across all textures.
    std::uint64_t generation() const { return generation_; }

    // Replaces the pixels (and size) of a generated texture: labels, render textures.
    void updateWithImage(Image picture);
    // The picture changed where its pixels are not kept (a GL canvas): the generation moves on now,
    // and fetch is asked for the pixels (of the same size) only when pixels() is next called; a
    // empty answer keeps the old ones. updateWithImage and forgetPendingPixels drop fetch.
    void changePixelsLater(std::function<Image()> fetch);
    bool hasPendingPixels() const { return static_cast<bool>(pendingPixels_); }
    void forgetPendingPixels() { pendingPixels_ = nullptr; }
    // After a lost GL context: file pictures drop their pixels and re-read the header; every
    // texture gets a new generation so renderers upload it again.
    void reload();

    Texture2D(const Texture2D&) = delete;
    Texture2D& operator=(const Texture2D&) = delete;

protected:
    Texture2D() = default;
    ~Texture2D() override;

private:
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);

    bool init(const std::string& file);
    bool init(Image picture, std::string key);
    void readHeader();
    void becomeMissing();
    void decode();
    // The file's bytes: those reading the header took, else read now.
    std::optional<std::vector<std::uint8_t>> takeFileBytes();
    void bumpGeneration();

    std::string name_;
    int width_ = 0;
    int height_ = 0;
    bool missing_ = false;
    bool fromFile_ = false;
    Image picture_;
    std::function<Image()> pendingPixels_;
    // The whole file, when reading the header took it all (no disk behind the reader), until decoded.
    std::vector<std::uint8_t> fileBytes_;
    std::uint64_t generation_ = 0;
};

}  // namespace engine
