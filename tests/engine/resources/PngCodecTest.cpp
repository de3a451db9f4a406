// The PNG decoder against files built here byte by byte (chunks, filtered rows, zlib), and the
// encoder against libpng's own output and through a round trip.

#include "CaseName.h"

#include <engine/resources/PngCodec.h>

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace engine {
inline std::ostream& operator<<(std::ostream& out, Color4B c) {
    return out << "(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}
}  // namespace engine

namespace engine {
namespace {

using Bytes = std::vector<std::uint8_t>;

void put32(Bytes& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// A PNG file put together from its parts, the way the format lays them out.
class PngBuilder {
public:
    PngBuilder(std::uint32_t width, std::uint32_t height, int depth, int colourType,
               bool interlaced = false) {
        bytes_ = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
        Bytes header;
        put32(header, width);
        put32(header, height);
        header.insert(header.end(), {static_cast<std::uint8_t>(depth), static_cast<std::uint8_t>(colourType),
                                     0, 0, static_cast<std::uint8_t>(interlaced ? 1 : 0)});
        chunk("IHDR", header);
    }

    PngBuilder& chunk(const char* type, const Bytes& data) {
        put32(bytes_, static_cast<std::uint32_t>(data.size()));
        const std::size_t start = bytes_.size();
        bytes_.insert(bytes_.end(), type, type + 4);
        bytes_.insert(bytes_.end(), data.begin(), data.end());
        put32(bytes_, static_cast<std::uint32_t>(
                          crc32(0, bytes_.data() + start, static_cast<uInt>(data.size() + 4))));
        return *this;
    }

    // rows: every scanline with its filter byte in front, already filtered.
    PngBuilder& rows(const Bytes& rows) {
        uLongf size = compressBound(static_cast<uLong>(rows.size()));
        Bytes packed(size);
        compress(packed.data(), &size, rows.data(), static_cast<uLong>(rows.size()));
        packed.resize(size);
        return chunk("IDAT", packed);
    }

    Bytes end() {
        chunk("IEND", {});
        return bytes_;
    }

private:
    Bytes bytes_;
};

Image decode(const Bytes& file, std::string* errorOut = nullptr) {
    std::string error;
    Image image = decodePng(file, error);
    if (errorOut) *errorOut = error;
    return image;
}

std::vector<Color4B> pixelsOf(const Image& image) {
    std::vector<Color4B> pixels;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) pixels.push_back(image.pixelAt(x, y));
    return pixels;
}

constexpr Color4B grey(std::uint8_t v, std::uint8_t a = 255) {
    return Color4B{v, v, v, a};
}

struct DecodeCase {
    std::string name;
    Bytes file;
    int width;
    std::vector<Color4B> pixels;  // rows top first
};

void PrintTo(const DecodeCase& c, std::ostream* out) {
    *out << c.name;
}

std::vector<DecodeCase> decodeCases() {
    const Bytes plte = {10, 20, 30, 40, 50, 60, 70, 80, 90};
    return {
        // Samples under 8 bits fill the byte: 1 bit is 0 or 255, 2 bits steps of 85, 4 bits of 17.
        {"grey1", PngBuilder(3, 1, 1, 0).rows({0, 0b10100000}).end(), 3, {grey(255), grey(0), grey(255)}},
        {"grey2",
         PngBuilder(4, 1, 2, 0).rows({0, 0b00011011}).end(),
         4,
         {grey(0), grey(85), grey(170), grey(255)}},
        {"grey4", PngBuilder(3, 1, 4, 0).rows({0, 0x0f, 0x70}).end(), 3, {grey(0), grey(255), grey(119)}},
        // 16-bit samples keep their high byte.
        {"grey16",
         PngBuilder(2, 1, 16, 0).rows({0, 0x12, 0x34, 0xff, 0x01}).end(),
         2,
         {grey(0x12), grey(0xff)}},
        // A grey colour key is compared at the file's own precision: 0x0040 is clear, 0x0041 is not.
        {"grey16Key",
         PngBuilder(2, 1, 16, 0).chunk("tRNS", {0x00, 0x40}).rows({0, 0x00, 0x40, 0x00, 0x41}).end(),
         2,
         {grey(0, 0), grey(0, 255)}},
        {"grey8Key",
         PngBuilder(2, 1, 8, 0).chunk("tRNS", {0x00, 0x80}).rows({0, 0x80, 0x81}).end(),
         2,
         {grey(0x80, 0), grey(0x81)}},
        {"rgb8Key",
         PngBuilder(2, 1, 8, 2).chunk("tRNS", {0, 1, 0, 2, 0, 3}).rows({0, 1, 2, 3, 1, 2, 4}).end(),
         2,
         {{1, 2, 3, 0}, {1, 2, 4, 255}}},
        {"rgb16",
         PngBuilder(1, 1, 16, 2).rows({0, 0xab, 0x01, 0xcd, 0x02, 0xef, 0x03}).end(),
         1,
         {{0xab, 0xcd, 0xef, 255}}},
        // Palette entries past the tRNS list stay opaque.
        {"palette2",
         PngBuilder(4, 1, 2, 3).chunk("PLTE", plte).chunk("tRNS", {0, 128}).rows({0, 0b00011000}).end(),
         4,
         {{10, 20, 30, 0}, {40, 50, 60, 128}, {70, 80, 90, 255}, {10, 20, 30, 0}}},
        {"palette8",
         PngBuilder(2, 1, 8, 3).chunk("PLTE", plte).rows({0, 2, 1}).end(),
         2,
         {{70, 80, 90, 255}, {40, 50, 60, 255}}},
        {"greyAlpha8", PngBuilder(1, 1, 8, 4).rows({0, 100, 50}).end(), 1, {grey(100, 50)}},
        {"greyAlpha16", PngBuilder(1, 1, 16, 4).rows({0, 100, 1, 50, 2}).end(), 1, {grey(100, 50)}},
        {"rgba8", PngBuilder(1, 1, 8, 6).rows({0, 1, 2, 3, 4}).end(), 1, {{1, 2, 3, 4}}},
        {"rgba16", PngBuilder(1, 1, 16, 6).rows({0, 1, 9, 2, 9, 3, 9, 4, 9}).end(), 1, {{1, 2, 3, 4}}},
        // Every filter on 8-bit RGB rows of two pixels, each row's bytes worked out by hand:
        //   None  10 20 30 | 40 50 60
        //   Sub   11 21 31 | 11+5 21+5 31+5
        //   Up    11+1 21+1 31+1 | 16+2 26+2 36+2
        //   Average (left + up) / 2 rounded down: (0+12)/2+4 = 10, 15, 20 | (10+18)/2+3 = 17, 24, 32
        //   Paeth nearest to left + up - upper left: up for all six, 10 15 20 | 17 24 32, each +1
        {"filters",
         PngBuilder(2, 5, 8, 2)
             .rows({0, 10, 20, 30, 40, 50, 60,  //
                    1, 11, 21, 31, 5,  5,  5,   //
                    2, 1,  1,  1,  2,  2,  2,   //
                    3, 4,  4,  4,  3,  3,  3,   //
                    4, 1,  1,  1,  1,  1,  1})
             .end(),
         2,
         {{10, 20, 30, 255},
          {40, 50, 60, 255},
          {11, 21, 31, 255},
          {16, 26, 36, 255},
          {12, 22, 32, 255},
          {18, 28, 38, 255},
          {10, 15, 20, 255},
          {17, 24, 32, 255},
          {11, 16, 21, 255},
          {18, 25, 33, 255}}},
    };
}

class PngDecodeTest : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(PngDecodeTest, GivesStraightRgbaRowsTopFirst) {
    const DecodeCase& c = GetParam();
    std::string error;
    const Image image = decode(c.file, &error);
    ASSERT_FALSE(image.empty()) << error;
    EXPECT_EQ(image.width(), c.width);
    EXPECT_EQ(image.height(), static_cast<int>(c.pixels.size()) / c.width);
    EXPECT_EQ(pixelsOf(image), c.pixels);
}

INSTANTIATE_TEST_SUITE_P(EachForm, PngDecodeTest, ::testing::ValuesIn(decodeCases()),
                         test_support::namedBy([](const DecodeCase& c) { return c.name; }));

// Grey 8-bit pixels numbered x + y * width, as plain rows or as the seven Adam7 passes (each pass
// starts at column x0, row y0 and takes every dx-th column of every dy-th row).
Bytes numberedGrey(int width, int height, bool interlaced) {
    struct Pass {
        int x0, y0, dx, dy;
    };
    const std::vector<Pass> passes =
        interlaced ? std::vector<Pass>{{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                       {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}}
                   : std::vector<Pass>{{0, 0, 1, 1}};
    Bytes rows;
    for (const Pass& p : passes)
        for (int y = p.y0; y < height; y += p.dy) {
            if (p.x0 >= width) break;  // an empty pass has no rows at all
            rows.push_back(0);
            for (int x = p.x0; x < width; x += p.dx) rows.push_back(static_cast<std::uint8_t>(x + y * width));
        }
    return PngBuilder(width, height, 8, 0, interlaced).rows(rows).end();
}

TEST(PngDecodeTest, InterlacedPicturesMatchTheirPlainForm) {
    // 9 x 9 fills every pass; 3 x 2 and 1 x 1 leave some passes without a pixel.
    for (auto [w, h] : {std::pair{9, 9}, {3, 2}, {1, 1}, {5, 3}}) {
        std::string error;
        const Image interlaced = decode(numberedGrey(w, h, true), &error);
        ASSERT_FALSE(interlaced.empty()) << w << " x " << h << ": " << error;
        const Image plain = decode(numberedGrey(w, h, false));
        EXPECT_EQ(pixelsOf(interlaced), pixelsOf(plain)) << w << " x " << h;
        EXPECT_EQ(interlaced.pixelAt(w - 1, h - 1), grey(static_cast<std::uint8_t>(w * h - 1)))
            << w << " x " << h;
    }
}

TEST(PngDecodeTest, RowsGoWhereTheDestinationSaysAndNowhereElse) {
    // Rows 3 pixels wide, 16 bytes apart, the gap between them left as it was.
    for (const Bytes& file : {PngBuilder(3, 2, 8, 6)
                                  .rows({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12,  //
                                         2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,  1,  1})
                                  .end(),
                              PngBuilder(3, 2, 8, 2)
                                  .rows({0, 1, 2, 3, 5, 6, 7, 9, 10, 11,  //
                                         2, 1, 1, 1, 1, 1, 1, 1, 1,  1})
                                  .end()}) {
        const bool rgba = file[25] == 6;
        Bytes memory(32, 0xee);
        int askedWidth = 0, askedHeight = 0;
        std::string error;
        ASSERT_TRUE(decodePng(
            file,
            [&](int w, int h, std::size_t& pitch) {
                askedWidth = w;
                askedHeight = h;
                pitch = 16;
                return memory.data();
            },
            error))
            << error;
        EXPECT_EQ(askedWidth, 3);
        EXPECT_EQ(askedHeight, 2);
        const Bytes firstRow = rgba ? Bytes{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}
                                    : Bytes{1, 2, 3, 255, 5, 6, 7, 255, 9, 10, 11, 255};
        EXPECT_EQ(Bytes(memory.begin(), memory.begin() + 12), firstRow);
        EXPECT_EQ(Bytes(memory.begin() + 12, memory.begin() + 16), Bytes(4, 0xee));
        EXPECT_EQ(memory[16], 2) << "the row above plus one";
        EXPECT_EQ(Bytes(memory.begin() + 28, memory.end()), Bytes(4, 0xee));
    }

    std::string error;
    const Bytes file = PngBuilder(1, 1, 8, 6).rows({0, 1, 2, 3, 4}).end();
    EXPECT_FALSE(decodePng(
        file, [](int, int, std::size_t&) -> std::uint8_t* { return nullptr; }, error));
    EXPECT_FALSE(error.empty());
}

TEST(PngDecodeTest, DamagedOrImpossibleFilesAreRefusedWithAReason) {
    const Bytes good = PngBuilder(2, 1, 8, 6).rows({0, 1, 2, 3, 4, 5, 6, 7, 8}).end();
    ASSERT_FALSE(decode(good).empty());

    Bytes badHeaderCrc = good;
    badHeaderCrc[8 + 4 + 4 + 13] ^= 0xff;  // IHDR's CRC
    Bytes badDataByte = good;
    badDataByte[8 + 25 + 8 + 2] ^= 0x01;  // inside the IDAT payload: its CRC no longer fits
    const Bytes tooWide = PngBuilder(kMaxPngSide + 1, 1, 8, 6).rows({0, 1, 2, 3, 4}).end();
    // A side within the limit but rows far beyond what the data could inflate to.
    const Bytes bigClaim = PngBuilder(kMaxPngSide, kMaxPngSide, 16, 6).rows({0, 1, 2, 3, 4}).end();
    const Bytes badDepth = PngBuilder(1, 1, 4, 2).rows({0, 0}).end();
    const Bytes badFilter = PngBuilder(1, 1, 8, 0).rows({5, 0}).end();
    const Bytes shortRows = PngBuilder(2, 2, 8, 0).rows({0, 1, 2}).end();
    const Bytes noPalette = PngBuilder(1, 1, 8, 3).rows({0, 0}).end();
    const Bytes indexPastPalette = PngBuilder(1, 1, 8, 3).chunk("PLTE", {1, 2, 3}).rows({0, 1}).end();
    const Bytes unknownCritical = PngBuilder(1, 1, 8, 0).chunk("ZZZZ", {}).rows({0, 0}).end();
    const Bytes noData = PngBuilder(1, 1, 8, 0).end();

    const struct {
        const char* what;
        Bytes file;
        const char* reason;  // a word the reason must hold
    } cases[] = {
        {"header CRC", badHeaderCrc, "CRC"},
        {"data CRC", badDataByte, "CRC"},
        {"too wide", tooWide, "limit"},
        {"claim beyond its data", bigClaim, "truncated"},
        {"4-bit RGB", badDepth, "bit depth"},
        {"filter 5", badFilter, "filter"},
        {"rows missing", shortRows, "truncated"},
        {"no palette", noPalette, "palette"},
        {"index past the palette", indexPastPalette, "palette"},
        {"unknown critical chunk", unknownCritical, "ZZZZ"},
        {"no image data", noData, "image data"},
        {"not a PNG", Bytes{'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0, 0, 0, 0}, "not a PNG"},
        {"empty", Bytes{}, "not a PNG"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_TRUE(decode(c.file, &error).empty()) << c.what;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
    }
}

TEST(PngDecodeTest, EveryCutOfAFileIsRefusedAndAnAncillaryChunkMayBeDamaged) {
    Bytes rows;
    for (int y = 0; y < 8; ++y) {
        rows.push_back(static_cast<std::uint8_t>(y % 5));
        for (int i = 0; i < 8 * 4; ++i) rows.push_back(static_cast<std::uint8_t>(i * 37 + y * 11));
    }
    const Bytes file = PngBuilder(8, 8, 8, 6).rows(rows).end();
    ASSERT_FALSE(decode(file).empty());
    // Every length short of the end chunk lacks data, a CRC or the end itself.
    for (std::size_t size = 0; size + 12 < file.size(); ++size) {
        std::string error;
        EXPECT_TRUE(
            decode(Bytes(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(size)), &error).empty())
            << size;
        EXPECT_FALSE(error.empty()) << size;
    }

    Bytes withText = PngBuilder(8, 8, 8, 6).chunk("tEXt", {'a', 0, 'b'}).rows(rows).end();
    withText[8 + 25 + 8] ^= 0xff;  // the tEXt payload, under its own CRC
    EXPECT_EQ(pixelsOf(decode(withText)), pixelsOf(decode(file)));
}

Image noise(int width, int height, std::uint32_t seed) {
    std::mt19937 random(seed);
    Image image(width, height);
    for (std::size_t i = 0; i < image.byteCount(); ++i)
        image.data()[i] = static_cast<std::uint8_t>(random() % 7 * 40);
    return image;
}

TEST(PngEncodeTest, DecodingTheFileGivesThePictureBack) {
    for (auto [w, h] : {std::pair{1, 1}, {1, 9}, {9, 1}, {33, 17}, {300, 200}}) {
        const Image picture = noise(w, h, static_cast<std::uint32_t>(w * 1000 + h));
        const Image rgba = decode(encodePng(picture, PngChannels::Rgba));
        EXPECT_EQ(pixelsOf(rgba), pixelsOf(picture)) << w << " x " << h;

        // Without alpha every pixel reads back opaque, its colour kept.
        std::vector<Color4B> opaque = pixelsOf(picture);
        for (Color4B& c : opaque) c.a = 255;
        EXPECT_EQ(pixelsOf(decode(encodePng(picture, PngChannels::Rgb))), opaque) << w << " x " << h;
    }
    EXPECT_TRUE(encodePng(Image(), PngChannels::Rgba).empty());
}

Bytes fromHex(const std::string& hex) {
    Bytes bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return bytes;
}

TEST(PngEncodeTest, FilesHaveTheBytesLibpngWroteForThem) {
    // Written by libpng 1.6 (through SDL_image) before the engine had its own encoder; pictures and
    // shots saved since must not change a byte.
    Image flat(1, 1);
    flat.fill(Color4B{200, 200, 200, 200});
    EXPECT_EQ(
        encodePng(flat, PngChannels::Rgba),
        fromHex("89504e470d0a1a0a0000000d49484452000000010000000108060000001f15c4890000000b4944415408996338"
                "01040007d5032194a54cd00000000049454e44ae426082"));

    // Byte i of row y is (i * 7 + y * 13 + (i * y) % 5) & 255.
    Image pattern(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int i = 0; i < 16; ++i)
            pattern.row(y)[i] = static_cast<std::uint8_t>((i * 7 + y * 13 + (i * y) % 5) & 255);
    EXPECT_EQ(
        encodePng(pattern, PngChannels::Rgba),
        fromHex("89504e470d0a1a0a0000000d4948445200000004000000040806000000a9f19e7e00000027494441540899636460"
                "e7139541024cbc7cfc02824804132f1f3f370f12c1c4cbc725c0834400009a8b0410bc5c7b9a0000000049454e44"
                "ae426082"));
}

}  // namespace
}  // namespace engine
