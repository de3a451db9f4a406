/*
 * Checks how pictures in the asset folder become textures and how file lookup treats names. The
 * tests write files through assets_, ask the texture cache or FileUtils for them, and compare
 * sizes, pixels, generation numbers and the count of log lines. Creating a texture settles its
 * size and catches absent or visibly broken files, while decoding waits until pixels() or a draw
 * needs it, so damaged image data surfaces only then. Both kinds of failure end in the same
 * magenta and black checker. Two tests also draw a scene offscreen, where the order is tick,
 * beginFrame, drawScene, readFrame, endFrame.
 */
#include "CaseName.h"
#include "ResourceTestSupport.h"

#include <engine/base/Director.h>
#include <engine/render/SdlRenderer.h>
#include <engine/resources/FileUtils.h>
#include <engine/resources/TextureCache.h>
#include <engine/scene/Scene.h>
#include <engine/scene/Sprite.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string_view>

namespace engine {
namespace {

using testsupport::ResourceTest;

Color4B pixelAt(const Image& picture, int x, int y) {
    return picture.pixelAt(x, y);
}

// These are the two colours of the missing texture's checker. Black is also what the drawing tests
// clear the frame to, so a centre pixel of another colour shows that the sprite was drawn.
constexpr Color4B kMagenta{255, 0, 255, 255};
constexpr Color4B kBlack{0, 0, 0, 255};

class TextureTest : public ResourceTest {
protected:
    TextureCache& cache() { return Director::getInstance()->textureCache(); }
    // A 30 x 20 picture with its header and end chunk intact and its image data scrambled.
    void writeScrambledPng(const std::string& name) {
        assets_.writePng(name, 30, 20);
        std::vector<std::uint8_t> bytes = assets_.readBytes(name);
        const std::string_view chunk = "IDAT";
        const auto idat = std::search(bytes.begin(), bytes.end(), chunk.begin(), chunk.end());
        // ASSERT_NE returns from the enclosing function on failure, so this helper has to return
        // void.
        ASSERT_NE(idat, bytes.end());
        // idat points at the four letters of the chunk type. Starting at +4 keeps them readable
        // and overwrites the first eight bytes of compressed data, which is enough to make
        // decoding fail.
        std::fill(idat + 4, idat + 12, std::uint8_t{0x5a});
        assets_.writeBytes(name, bytes);
    }
};

TEST_F(TextureTest, SizeComesFromTheHeaderAndPixelsDecodeOnFirstUse) {
    assets_.writePng("hero.png", 30, 20, Color4B{10, 200, 30, 255});
    Texture2D* texture = cache().addImage("hero.png");

    EXPECT_EQ(texture->getName(), "hero.png");
    EXPECT_EQ(texture->getPixelsWide(), 30);
    EXPECT_EQ(texture->getPixelsHigh(), 20);
    EXPECT_EQ(texture->getContentSize(), Size(30, 20));
    EXPECT_FALSE(texture->isMissing());
    // The size above was answered without decoding. It is asserted before the pixels() call below,
    // which is what triggers the decode.
    EXPECT_FALSE(texture->hasDecodedPixels());

    const Image& pixels = texture->pixels();
    ASSERT_FALSE(pixels.empty());
    EXPECT_TRUE(texture->hasDecodedPixels());
    EXPECT_EQ(pixels.width(), 30);
    EXPECT_EQ(pixels.height(), 20);
    // The last column and row are read, so a picture that decoded only in part would show up here.
    EXPECT_EQ(pixelAt(pixels, 29, 19), (Color4B{10, 200, 30, 255}));
    EXPECT_EQ(logCount(), 0u);
}

TEST_F(TextureTest, AFilePictureIsHeldOnlyAsTheCopyOfTheRendererDrawingIt) {
    constexpr Color4B kGreen{10, 200, 30, 255};
    assets_.writePng("hero.png", 30, 20, kGreen);
    Texture2D* texture = cache().addImage("hero.png");
    Director* director = Director::getInstance();
    Scene* scene = Scene::create();
    Sprite* sprite = Sprite::createWithTexture(texture);
    sprite->setPosition(Vec2(160, 240));  // the middle of the 640 x 960 frame
    scene->addChild(sprite);
    director->runWithScene(scene);
    std::unique_ptr<SdlRenderer> renderer = SdlRenderer::createOffscreen(640, 960);
    ASSERT_NE(renderer, nullptr);

    // Drawn fresh, drawn from the copy, and drawn again after the copy went unused long enough to go.
    for (const std::uint64_t framesBefore :
         {std::uint64_t{1}, std::uint64_t{1}, SdlRenderer::kKeepUnusedTextureFrames + 1}) {
        // Ticking without drawing is what leaves the renderer's copy unused. The third round ticks
        // one frame more than the renderer keeps such a copy, so the draw after it has to get the
        // picture from the file again.
        for (std::uint64_t i = 0; i < framesBefore; ++i) director->tick(Harness::kFrame);
        renderer->beginFrame(kBlack);
        director->drawScene(*renderer);
        const Image frame = renderer->readFrame();
        renderer->endFrame();
        ASSERT_FALSE(frame.empty());
        // The sprite sits at 160, 240 and is read back at 320, 480, since the frame has two pixels
        // to each scene unit.
        EXPECT_EQ(pixelAt(frame, 320, 480), kGreen) << framesBefore;
        // The renderer got its pixels without leaving a decoded copy in the texture, so memory
        // holds the picture once and not twice.
        EXPECT_FALSE(texture->hasDecodedPixels()) << framesBefore;
    }
}

TEST_F(TextureTest, AFilePictureDecodesStraightIntoTheRowsItIsGiven) {
    constexpr Color4B kGreen{10, 200, 30, 255};
    assets_.writePng("hero.png", 3, 2, kGreen);
    Texture2D* texture = cache().addImage("hero.png");
    // A pixel takes 4 bytes, so a row of 3 takes 12 and leaves 4 spare. Filling with 0xee first
    // makes a write into those spare bytes visible.
    std::vector<std::uint8_t> rows(2 * 16, 0xee);  // rows 16 bytes apart, 12 of them pixels
    // decodeInto tells the callback the picture's size and gets back the target buffer, plus the
    // row distance through pitch. The buffer must hold height times pitch bytes, here 2 * 16 = 32.
    EXPECT_TRUE(texture->decodeInto([&](int width, int height, std::size_t& pitch) {
        EXPECT_EQ(width, 3);
        EXPECT_EQ(height, 2);
        pitch = 16;
        return rows.data();
    }));
    // Offsets 0 and 8 are the first and third pixel of the top row; 16 and 24 are the same two in
    // the second row, which starts one pitch later.
    for (std::size_t at : {0u, 8u, 16u, 24u})
        EXPECT_EQ((Color4B{rows[at], rows[at + 1], rows[at + 2], rows[at + 3]}), kGreen) << at;
    EXPECT_EQ(rows[12], 0xee) << "the gap between rows is left alone";
    EXPECT_FALSE(texture->hasDecodedPixels());
    EXPECT_EQ(logCount(), 0u);
}

TEST_F(TextureTest, APictureThatWillNotDecodeInPlaceStillDrawsTheStandInWithOneLogLine) {
    writeScrambledPng("scrambled.png");
    Texture2D* texture = cache().addImage("scrambled.png");
    std::vector<std::uint8_t> rows(30 * 20 * 4);
    EXPECT_FALSE(texture->decodeInto([&](int, int, std::size_t& pitch) {
        pitch = 30 * 4;
        return rows.data();
    }));
    EXPECT_EQ(logCount(), 0u);

    // The software renderer decodes file pictures in place; this one falls back to the stand-in.
    Director* director = Director::getInstance();
    Scene* scene = Scene::create();
    Sprite* sprite = Sprite::createWithTexture(texture);
    sprite->setPosition(Vec2(160, 240));
    scene->addChild(sprite);
    director->runWithScene(scene);
    director->tick(Harness::kFrame);
    std::unique_ptr<SdlRenderer> renderer = SdlRenderer::createOffscreen(640, 960);
    ASSERT_NE(renderer, nullptr);
    renderer->beginFrame(kBlack);
    director->drawScene(*renderer);
    const Image frame = renderer->readFrame();
    renderer->endFrame();
    EXPECT_TRUE(texture->isMissing());
    EXPECT_EQ(logCount("scrambled.png"), 1u);
    ASSERT_FALSE(frame.empty());
    EXPECT_NE(pixelAt(frame, 320, 480), kBlack) << "the checker is drawn";
}

TEST_F(TextureTest, DamagedPictureDataIsOnlyNoticedWhenDecoded) {
    // Intact header and end chunk, scrambled image data: creation cannot tell, decoding can.
    writeScrambledPng("scrambled.png");

    Texture2D* texture = cache().addImage("scrambled.png");
    EXPECT_EQ(texture->getContentSize(), Size(30, 20));
    EXPECT_FALSE(texture->isMissing());
    EXPECT_EQ(logCount(), 0u);

    const Image& pixels = texture->pixels();
    ASSERT_FALSE(pixels.empty());
    EXPECT_TRUE(texture->isMissing());
    EXPECT_EQ(logCount("scrambled.png"), 1u);
    // A header may promise any size: the stand-in is the missing texture's own.
    EXPECT_EQ(pixels.width(), Texture2D::kMissingSize);
    EXPECT_EQ(pixels.height(), Texture2D::kMissingSize);
    EXPECT_EQ(texture->getContentSize(), Size(Texture2D::kMissingSize, Texture2D::kMissingSize));
    EXPECT_EQ(pixelAt(pixels, 0, 0), kMagenta);
    texture->pixels();
    EXPECT_EQ(logCount(), 1u);
}

// One way for a file to be unusable. The name is the file to write and to ask the cache for, and
// it is also the text looked for in the log.
struct BrokenPicture {
    const char* name;
    enum { Missing, Garbage, Truncated, Empty, HeaderOnly, HugeClaim } kind;
};

// GoogleTest calls this by overload lookup when it prints a parameter. Without it a failing case
// would be shown as raw bytes.
void PrintTo(const BrokenPicture& broken, std::ostream* out) {
    *out << broken.name;
}

class BrokenPictureTest : public TextureTest, public ::testing::WithParamInterface<BrokenPicture> {};

TEST_P(BrokenPictureTest, BecomesTheMissingTextureWithOneLogLine) {
    const BrokenPicture broken = GetParam();
    // An intact 40 x 40 picture supplies the bytes that the truncated, header-only and huge cases
    // are made from.
    assets_.writePng("good.png", 40, 40);
    const std::vector<std::uint8_t> good = assets_.readBytes("good.png");
    switch (broken.kind) {
        case BrokenPicture::Missing:
            break;
        case BrokenPicture::Garbage:
            assets_.writeBytes(broken.name, std::vector<std::uint8_t>(200, 'x'));
            break;
        case BrokenPicture::Truncated:
            // A PNG closes with a 12-byte end chunk, so dropping 20 bytes removes that chunk and
            // the 8 bytes before it.
            assets_.writeBytes(broken.name, std::vector<std::uint8_t>(good.begin(), good.end() - 20));
            break;
        case BrokenPicture::Empty:
            assets_.writeBytes(broken.name, {});
            break;
        case BrokenPicture::HeaderOnly:
            // The first 33 bytes of a PNG are its 8-byte signature and the 25-byte header chunk,
            // so the size is readable but no image data follows.
            assets_.writeBytes(broken.name, std::vector<std::uint8_t>(good.begin(), good.begin() + 33));
            break;
        case BrokenPicture::HugeClaim: {
            // 10000 x 10000 in the header of a complete small file: decoding it or drawing a checker
            // of that size would take hundreds of megabytes.
            std::vector<std::uint8_t> bytes = good;
            // In a PNG the width starts at byte 16 and the height at byte 20, both four bytes with
            // the highest first. 0x00002710 is 10000.
            for (int side : {16, 20}) {
                bytes[side] = 0;
                bytes[side + 1] = 0;
                bytes[side + 2] = 0x27;
                bytes[side + 3] = 0x10;
            }
            assets_.writeBytes(broken.name, bytes);
            break;
        }
    }

    Texture2D* texture = cache().addImage(broken.name);
    // All six cases are caught by addImage itself, before anything asks for pixels.
    EXPECT_TRUE(texture->isMissing());
    EXPECT_EQ(texture->getName(), broken.name);
    EXPECT_EQ(texture->getContentSize(), Size(64, 64));
    // The missing texture is cached under the requested name like any other, so asking again
    // returns the same object and does not log again.
    EXPECT_EQ(cache().addImage(broken.name), texture);
    EXPECT_EQ(logCount(), 1u);
    EXPECT_EQ(logCount(broken.name), 1u);

    const Image& pixels = texture->pixels();
    ASSERT_FALSE(pixels.empty());
    EXPECT_EQ(pixels.width(), 64);
    EXPECT_EQ(pixelAt(pixels, 0, 0), kMagenta);
    // The checker's squares are 8 pixels wide: x = 8 is the next square and black, and one square
    // further down at 8, 8 the colour is magenta again.
    EXPECT_EQ(pixelAt(pixels, 8, 0), kBlack);
    EXPECT_EQ(pixelAt(pixels, 8, 8), kMagenta);
    EXPECT_EQ(logCount(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Files, BrokenPictureTest,
                         ::testing::Values(BrokenPicture{"absent.png", BrokenPicture::Missing},
                                           BrokenPicture{"garbage.png", BrokenPicture::Garbage},
                                           BrokenPicture{"truncated.png", BrokenPicture::Truncated},
                                           BrokenPicture{"empty.png", BrokenPicture::Empty},
                                           BrokenPicture{"header_only.png", BrokenPicture::HeaderOnly},
                                           BrokenPicture{"huge.png", BrokenPicture::HugeClaim}),
                         test_support::namedBy([](const BrokenPicture& c) { return c.name; }));

TEST_F(TextureTest, RefusedNamesGiveTheMissingTextureWithOneLogLine) {
    // An absolute path, a step above the folder, and a path that enters a subfolder and then
    // climbs out by one step too many.
    for (const char* name : {"/etc/hostname", "../outside.png", "sub/../../outside.png"}) {
        clearLog();
        Texture2D* texture = cache().addImage(name);
        EXPECT_TRUE(texture->isMissing()) << name;
        EXPECT_EQ(logCount(), 1u) << name;
    }
}

// The generation number tells whoever holds a copy of the pixels when that copy is out of date. It
// must differ between textures even when their pictures are alike, as with these two files.
TEST_F(TextureTest, GenerationChangesWithThePixelsAndIsUniqueAcrossTextures) {
    assets_.writePng("a.png", 4, 4);
    assets_.writePng("b.png", 4, 4);
    Texture2D* a = cache().addImage("a.png");
    Texture2D* b = cache().addImage("b.png");
    EXPECT_NE(a->generation(), b->generation());

    const std::uint64_t before = a->generation();
    a->pixels();
    EXPECT_EQ(a->generation(), before) << "decoding shows the same picture";

    const std::uint8_t red[4] = {255, 0, 0, 255};
    Texture2D* generated = Texture2D::createWithPixels(red, 1, 1);
    ASSERT_NE(generated, nullptr);
    const std::uint64_t first = generated->generation();
    EXPECT_EQ(pixelAt(generated->pixels(), 0, 0), (Color4B{255, 0, 0, 255}));
    Image bigger(3, 2);
    // Replacing the image keeps the same texture object, so the new generation number is what
    // reveals the change, together with the new size.
    generated->updateWithImage(std::move(bigger));
    EXPECT_NE(generated->generation(), first);
    EXPECT_EQ(generated->getContentSize(), Size(3, 2));
    EXPECT_EQ(generated->pixels().width(), 3);
}

TEST_F(TextureTest, ReloadDropsPixelsAndRereadsTheFile) {
    assets_.writePng("art.png", 16, 16);
    assets_.writePng("late.png", 2, 2);
    std::vector<std::uint8_t> late = assets_.readBytes("late.png");
    // late.png is written only to obtain valid bytes, then removed so that addImage finds nothing.
    // The kept bytes put it back before the reload.
    std::remove(assets_.pathOf("late.png").c_str());
    Texture2D* art = cache().addImage("art.png");
    Texture2D* missing = cache().addImage("late.png");
    ASSERT_TRUE(missing->isMissing());
    // Decoding first gives the reload something to drop; otherwise the hasDecodedPixels() check
    // further down would hold anyway.
    art->pixels();
    const std::uint64_t before = art->generation();
    // Forgets the line logged for the absent late.png, so the final count covers the reload alone.
    clearLog();

    // New art dropped in while the game was in the background.
    assets_.writePng("art.png", 48, 24);
    assets_.writeBytes("late.png", late);
    cache().reloadAllTextures();

    EXPECT_FALSE(art->hasDecodedPixels());
    EXPECT_NE(art->generation(), before);
    EXPECT_EQ(art->getContentSize(), Size(48, 24));
    EXPECT_FALSE(missing->isMissing());
    EXPECT_EQ(missing->getContentSize(), Size(2, 2));
    EXPECT_EQ(art->pixels().width(), 48);
    EXPECT_EQ(logCount(), 0u);
}

TEST_F(TextureTest, FileUtilsLooksUpPlainNamesInTheAssetFolderOnly) {
    FileUtils& files = FileUtils::getInstance();
    std::filesystem::create_directory(assets_.pathOf("sub"));
    // Two dots inside a name are not a step to the parent folder and must not be refused.
    assets_.writeBytes("sub/notes..txt", {'h', 'i'});

    EXPECT_EQ(files.getAssetFolder(), assets_.path());
    EXPECT_EQ(files.fullPathForFilename("sub/notes..txt"), assets_.pathOf("sub/notes..txt"));
    EXPECT_TRUE(files.isFileExist("sub/notes..txt"));
    EXPECT_EQ(files.getFileData("sub/notes..txt"), (std::vector<std::uint8_t>{'h', 'i'}));
    // Read in pieces: a file of several, the last one short, comes back whole.
    std::vector<std::uint8_t> large(200'003);
    // The i / 251 term keeps the pattern from repeating every 256 bytes: index 0 gives 0, index
    // 4096 gives 16. Pieces that were swapped or read twice would therefore compare unequal.
    for (std::size_t i = 0; i < large.size(); ++i) large[i] = static_cast<std::uint8_t>(i * 7 + i / 251);
    assets_.writeBytes("large.bin", large);
    EXPECT_EQ(files.getFileData("large.bin"), large);
    assets_.writeBytes("empty.bin", {});
    // An empty file gives an empty vector, while an absent one gives no value at all; callers can
    // tell the two apart.
    EXPECT_EQ(files.getFileData("empty.bin"), std::vector<std::uint8_t>{});
    EXPECT_FALSE(files.isFileExist("sub"));
    EXPECT_FALSE(files.getFileData("nothing.txt").has_value());
    EXPECT_EQ(logCount(), 0u);

    // The empty name is refused too, and so is "sub/..", although it would lead back to the asset
    // folder itself.
    for (const char* refused : {"", "/etc/hostname", "..", "../x", "sub/../../x", "sub/.."}) {
        clearLog();
        EXPECT_EQ(files.fullPathForFilename(refused), "") << refused;
        // The count is taken before getFileData looks the same name up again, so it covers one
        // lookup only.
        EXPECT_EQ(logCount(), 1u) << refused;
        EXPECT_FALSE(files.getFileData(refused).has_value());
    }
}

}  // namespace
}  // namespace engine
