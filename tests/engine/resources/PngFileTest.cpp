/*
 * Checks that savePngFile writes pictures that load back unchanged and reports the system's reason
 * when writing fails. A generated checkerboard is saved into a temporary folder and read again
 * with SDL_image, or aimed at paths that cannot take it.
 */
#include "TempFolder.h"

#include <engine/resources/PngFile.h>
#include <engine/resources/SurfacePtr.h>

#include <SDL.h>
#include <SDL_image.h>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

namespace engine {
namespace {

SurfacePtr checkerboard(int width, int height) {
    SurfacePtr picture(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    auto* pixels = static_cast<Uint32*>(picture->pixels);
    // Treats the pixels as one run, which works because rows of 32-bit pixels need no padding in a
    // surface SDL allocates.
    for (int i = 0; i < width * height; ++i)
        pixels[i] = (i / width + i % width) % 2 ? 0xff0000ffu : 0xff00ff00u;
    return picture;
}

TEST(PngFileTest, APictureReadsBackPixelForPixel) {
    test_support::TempFolder folder;
    SurfacePtr picture = checkerboard(33, 17);
    std::string error;
    ASSERT_TRUE(savePngFile(picture.get(), folder.file("board.png"), error)) << error;
    SurfacePtr loaded(IMG_Load(folder.file("board.png").c_str()));
    ASSERT_TRUE(loaded);
    // The loader may choose another pixel layout, so the picture is converted before bytes are
    // compared.
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    ASSERT_EQ(rgba->w, 33);
    ASSERT_EQ(rgba->h, 17);
    for (int y = 0; y < 17; ++y)
        ASSERT_EQ(std::memcmp(static_cast<char*>(rgba->pixels) + y * rgba->pitch,
                              static_cast<char*>(picture->pixels) + y * picture->pitch, 33 * 4),
                  0)
            << "row " << y;
}

// SDL_image alone says these worked.
TEST(PngFileTest, AFileThatCannotBeWrittenIsAFailureWithItsReason) {
    test_support::TempFolder folder;
    folder.write("plain-file", "x");
    SurfacePtr picture = checkerboard(64, 64);
    // The two cases fail at different stages: /dev/full opens but refuses the data, while a path
    // through a plain file cannot be opened at all.
    const struct {
        std::string path;
        const char* reason;
    } cases[] = {{"/dev/full", "No space left on device"},
                 {folder.file("plain-file") + "/shot.png", "Not a directory"}};
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(savePngFile(picture.get(), c.path, error)) << c.path;
        EXPECT_EQ(error, c.reason) << c.path;
    }
    // Cleaning up after a failed save must not delete the target when it is a device.
    EXPECT_TRUE(std::filesystem::exists("/dev/full"));
}

}  // namespace
}  // namespace engine
