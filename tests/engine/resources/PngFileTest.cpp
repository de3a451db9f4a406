/*
 * Checks that savePngFile writes a picture that decodes to the same pixels, and that a failed save
 * returns false with the system's reason in error. A generated checkerboard goes to a temporary
 * folder and is read back by a test helper, then both are compared row by row.
 */
#include "TempFolder.h"

#include "PngRead.h"

#include <engine/resources/Image.h>
#include <engine/resources/PngFile.h>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

namespace engine {
namespace {

// Side by side and stacked neighbours differ in colour, so a result shifted by one pixel or one
// row cannot compare equal.
Image checkerboard(int width, int height) {
    Image picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, (x + y) % 2 ? Color4B{255, 0, 0, 255} : Color4B{0, 255, 0, 255});
    return picture;
}

TEST(PngFileTest, APictureReadsBackPixelForPixel) {
    test_support::TempFolder folder;
    Image picture = checkerboard(33, 17);
    std::string error;
    ASSERT_TRUE(savePngFile(picture, folder.file("board.png"), error)) << error;
    const Image loaded = test_support::readPngFile(folder.file("board.png"));
    ASSERT_EQ(loaded.width(), 33);
    ASSERT_EQ(loaded.height(), 17);
    for (int y = 0; y < 17; ++y)
        ASSERT_EQ(std::memcmp(loaded.row(y), picture.row(y), loaded.rowBytes()), 0) << "row " << y;
}

// Writes to a full disk or into a file as if it were a folder fail only at write or close.
TEST(PngFileTest, AFileThatCannotBeWrittenIsAFailureWithItsReason) {
    test_support::TempFolder folder;
    folder.write("plain-file", "x");
    Image picture = checkerboard(64, 64);
    // The reason must match exactly. The device path relies on Linux, where /dev/full opens
    // normally and refuses the data.
    const struct {
        std::string path;
        const char* reason;
    } cases[] = {{"/dev/full", "No space left on device"},
                 {folder.file("plain-file") + "/shot.png", "Not a directory"}};
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(savePngFile(picture, c.path, error)) << c.path;
        EXPECT_EQ(error, c.reason) << c.path;
    }
    // A failed save must not delete a target it did not create.
    EXPECT_TRUE(std::filesystem::exists("/dev/full"));
}

}  // namespace
}  // namespace engine
