/*
 * Decodes a PNG held in memory into rows of 8-bit RGBA pixels. readChunks walks the file first and
 * gathers a Picture: the header, palette, transparency and views of the compressed data, which
 * point into the caller's bytes. decodePng then checks that so much data could fill the rows, asks
 * the caller for a buffer, and inflates, unfilters and places one row after another, pass by pass.
 * The order is fixed, because the passes share one zlib stream and a row's filter may refer to the
 * row above. A failure returns false with the reason in error, and may leave the buffer partly
 * written.
 */
#include <engine/resources/PngCodec.h>

#include "PngFormat.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace engine {
namespace {

using png::bigEndian32;

struct Header {
    int width = 0;
    int height = 0;
    int depth = 0;
    int colourType = 0;
    bool interlaced = false;
};

// What the chunks say, gathered before any pixel is made.
struct Picture {
    Header header;
    // The image data chunks where they lie in the file: inflated from there, never copied.
    std::vector<std::span<const std::uint8_t>> compressed;
    // The sum of the chunk lengths, weighed in decodePng against the size of the rows.
    std::size_t compressedSize = 0;
    // Entries are opaque until a tRNS chunk gives them alpha. Empty also means that no palette has
    // been read yet.
    std::vector<Color4B> palette;
    // The one colour (grey, or red green blue) shown transparent, at the file's own precision.
    std::optional<std::array<unsigned, 3>> colourKey;
};

// Where each of the seven Adam7 passes starts and how far apart its pixels lie; a plain picture is
// one pass over every pixel.
struct Pass {
    int x0, y0, dx, dy;
};
constexpr Pass kAdam7[] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                           {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
constexpr Pass kWhole[] = {{0, 0, 1, 1}};

std::span<const Pass> passesOf(const Header& header) {
    return header.interlaced ? std::span<const Pass>(kAdam7) : std::span<const Pass>(kWhole);
}

// Rounds up, since a pass that has begun holds at least one pixel. For the second Adam7 pass, a
// width of 5 gives (5 - 4 + 7) / 8 = 1, and a width of 4 gives 0, as its first column lies
// outside.
int passWidth(const Pass& pass, int width) {
    return width > pass.x0 ? (width - pass.x0 + pass.dx - 1) / pass.dx : 0;
}
int passHeight(const Pass& pass, int height) {
    return height > pass.y0 ? (height - pass.y0 + pass.dy - 1) / pass.dy : 0;
}

// Samples per pixel: grey 1, true colour 3, palette index 1, grey with alpha 2, RGBA 4. The 0 for
// other types is not met after readHeader, which has refused them by then.
int channelsOf(int colourType) {
    switch (colourType) {
        case 0:
            return 1;
        case 2:
            return 3;
        case 3:
            return 1;
        case 4:
            return 2;
        case 6:
            return 4;
        default:
            return 0;
    }
}

// Later code leans on this check: sampleAt and toByte expect a depth of 1, 2, 4, 8 or 16, and
// samples smaller than a byte occur only where a pixel has one channel.
bool depthAllowed(int colourType, int depth) {
    switch (colourType) {
        case 0:
            return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
        case 3:
            return depth == 1 || depth == 2 || depth == 4 || depth == 8;
        case 2:
        case 4:
        case 6:
            return depth == 8 || depth == 16;
        default:
            return false;
    }
}

// Rows are padded to whole bytes: 9 pixels of 1 bit take (9 + 7) / 8 = 2. The product is formed as
// size_t, so a wide row does not overflow an int.
std::size_t rowBytesOf(int width, int bitsPerPixel) {
    return (static_cast<std::size_t>(width) * static_cast<std::size_t>(bitsPerPixel) + 7) / 8;
}

bool readHeader(std::span<const std::uint8_t> data, Header& header, std::string& error) {
    if (data.size() != 13) {
        error = "the header chunk has the wrong length";
        return false;
    }
    const std::uint32_t width = bigEndian32(data.data());
    const std::uint32_t height = bigEndian32(data.data() + 4);
    if (width == 0 || height == 0) {
        error = "the picture has no pixels";
        return false;
    }
    // Compared while still unsigned, so a huge side is refused before the casts to int below.
    if (width > static_cast<std::uint32_t>(kMaxPngSide) || height > static_cast<std::uint32_t>(kMaxPngSide)) {
        error = "the picture is " + std::to_string(width) + " x " + std::to_string(height) +
                ", over the limit of " + std::to_string(kMaxPngSide) + " a side";
        return false;
    }
    header.width = static_cast<int>(width);
    header.height = static_cast<int>(height);
    header.depth = data[8];
    header.colourType = data[9];
    if (!depthAllowed(header.colourType, header.depth)) {
        error = "colour type " + std::to_string(header.colourType) + " at bit depth " +
                std::to_string(header.depth) + " is not a PNG form";
        return false;
    }
    // Compression and filter have one method each, 0. Interlace is 0 for a plain picture or 1 for
    // Adam7.
    if (data[10] != 0 || data[11] != 0 || data[12] > 1) {
        error = "unknown compression, filter or interlace method";
        return false;
    }
    header.interlaced = data[12] == 1;
    return true;
}

bool readPalette(std::span<const std::uint8_t> data, Picture& picture, std::string& error) {
    const std::size_t entries = data.size() / 3;
    // An index of depth bits can reach only that many entries: at depth 2 a palette of 5 is
    // refused.
    const bool fits = picture.header.colourType != 3 || entries <= (std::size_t{1} << picture.header.depth);
    if (data.size() % 3 != 0 || entries == 0 || entries > 256 || !fits || !picture.palette.empty()) {
        error = "a damaged palette";
        return false;
    }
    for (std::size_t i = 0; i < entries; ++i)
        picture.palette.push_back(Color4B{data[i * 3], data[i * 3 + 1], data[i * 3 + 2], 255});
    return true;
}

// Transparency is an ancillary chunk: one that does not fit the picture is left out.
void readTransparency(std::span<const std::uint8_t> data, Picture& picture) {
    // Samples are stored as two bytes, high byte first, whatever the picture's depth.
    const auto sample = [&](std::size_t i) { return (unsigned{data[i * 2]} << 8) | data[i * 2 + 1]; };
    switch (picture.header.colourType) {
        case 0:
            // Grey uses the first slot alone; placeRow compares no other for this colour type.
            if (data.size() == 2) picture.colourKey = std::array<unsigned, 3>{sample(0), 0, 0};
            break;
        case 2:
            if (data.size() == 6)
                picture.colourKey = std::array<unsigned, 3>{sample(0), sample(1), sample(2)};
            break;
        case 3:
            // More alphas than entries do not fit, which also covers a tRNS chunk that comes
            // before the palette. With fewer, the remaining entries stay opaque.
            if (data.size() > picture.palette.size()) break;
            for (std::size_t i = 0; i < data.size(); ++i) picture.palette[i].a = data[i];
            break;
        default:
            break;
    }
}

bool typeIs(const std::uint8_t* type, const char* name) {
    return std::memcmp(type, name, 4) == 0;
}

// Walks the chunks up to IEND.
bool readChunks(std::span<const std::uint8_t> bytes, Picture& picture, std::string& error) {
    if (bytes.size() < png::kSignature.size() ||
        std::memcmp(bytes.data(), png::kSignature.data(), png::kSignature.size()) != 0) {
        error = "not a PNG file";
        return false;
    }
    std::size_t at = png::kSignature.size();
    bool first = true;
    for (;;) {
        // A chunk takes 12 bytes besides its data: length, type and CRC, 4 each. The subtraction
        // cannot wrap, because at moves on only by amounts found to fit.
        if (bytes.size() - at < 12) {
            error = "the file is truncated";
            return false;
        }
        const std::uint32_t length = bigEndian32(bytes.data() + at);
        const std::uint8_t* type = bytes.data() + at + 4;
        // The 12 is taken from what remains rather than added to length, so the sum cannot
        // overflow.
        if (length > 0x7fffffffu || bytes.size() - at - 12 < length) {
            error = "the file is truncated";
            return false;
        }
        const std::span<const std::uint8_t> data(type + 4, length);
        // Bit 5 makes an ASCII letter lower case; a capital first letter marks a chunk that a
        // decoder must understand.
        const bool critical = (type[0] & 0x20) == 0;
        const std::uint32_t crc = bigEndian32(type + 4 + length);
        // Moves past the chunk now, so that the continue below goes on with the next one.
        at += 12 + std::size_t{length};
        // The CRC covers the type and the data but not the length field.
        const bool intact = png::crcOf(type, 4 + length) == crc;
        if (!intact) {
            if (critical) {
                error =
                    "the " + std::string(reinterpret_cast<const char*>(type), 4) + " chunk is damaged (CRC)";
                return false;
            }
            continue;
        }
        // One comparison refuses two cases: another chunk where IHDR must come first, and a second
        // IHDR later on.
        if (first != typeIs(type, "IHDR")) {
            error = "the header chunk does not come first";
            return false;
        }
        first = false;
        if (typeIs(type, "IHDR")) {
            if (!readHeader(data, picture.header, error)) return false;
        } else if (typeIs(type, "PLTE")) {
            const int colourType = picture.header.colourType;
            if (colourType == 0 || colourType == 4) {
                error = "a palette in a grey picture";
                return false;
            }
            if (!picture.compressed.empty()) {
                error = "the palette comes after the image data";
                return false;
            }
            // True-colour pictures may suggest a palette; their pixels do not use it.
            if (colourType == 3 && !readPalette(data, picture, error)) return false;
        } else if (typeIs(type, "tRNS")) {
            readTransparency(data, picture);
        } else if (typeIs(type, "IDAT")) {
            // Kept in file order, because the chunks together form one zlib stream that may be
            // split at any byte.
            picture.compressed.push_back(data);
            picture.compressedSize += data.size();
        } else if (typeIs(type, "IEND")) {
            // Leaves the loop; bytes after IEND are not looked at.
            break;
        } else if (critical) {
            error = "an unknown critical chunk " + std::string(reinterpret_cast<const char*>(type), 4);
            return false;
        }
    }
    if (picture.header.colourType == 3 && picture.palette.empty()) {
        error = "a palette picture without a palette";
        return false;
    }
    // Tests the total rather than the list, since image data chunks may be present and yet be
    // empty.
    if (picture.compressedSize == 0) {
        error = "no image data";
        return false;
    }
    return true;
}

// Deflate cannot expand data more than about 1032 times: a stream too short for the rows it must
// hold is refused before their memory is taken.
constexpr std::size_t kMostInflation = 1100;

// The image data inflated a row at a time, straight from the chunks in the file.
class Inflater {
public:
    // Keeps a reference to the list, so the list and the file bytes behind it must outlive the
    // Inflater.
    explicit Inflater(const std::vector<std::span<const std::uint8_t>>& chunks) : chunks_(chunks) {
        // A constructor has no error to return, so a failed start is remembered for read() to
        // report, and the destructor then has nothing to end.
        ready_ = inflateInit(&stream_) == Z_OK;
    }
    ~Inflater() {
        if (ready_) inflateEnd(&stream_);
    }
    // A copy would share zlib's internal state, and both destructors would end it.
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;

    // Exactly size bytes into out; false, with the reason, when the data ends or is damaged first.
    bool read(std::uint8_t* out, std::size_t size, std::string& error) {
        if (!ready_) {
            error = "zlib cannot start";
            return false;
        }
        stream_.next_out = out;
        stream_.avail_out = static_cast<uInt>(size);
        while (stream_.avail_out > 0) {
            // Takes the next chunk only when the last one is used up. Input left over from one
            // call stays in stream_ for the next, so chunk borders need not match row borders.
            if (stream_.avail_in == 0 && next_ < chunks_.size()) {
                // zlib declares next_in without const by default; inflate only reads through it.
                stream_.next_in = const_cast<Bytef*>(chunks_[next_].data());
                stream_.avail_in = static_cast<uInt>(chunks_[next_].size());
                ++next_;
            }
            // Once the stream has ended inflate is not called again, and a request for more bytes
            // falls through to the truncated error.
            const int result = ended_ ? Z_STREAM_END : inflate(&stream_, Z_SYNC_FLUSH);
            if (result == Z_STREAM_END) ended_ = true;
            // Z_BUF_ERROR means that no progress was possible. After an empty chunk that is
            // harmless as long as another follows, so the loop goes round to fetch it.
            if (result == Z_OK || (result == Z_BUF_ERROR && stream_.avail_in == 0 && next_ < chunks_.size()))
                continue;
            // The stream may end in the very call that delivers the last bytes asked for, which is
            // a success.
            if (stream_.avail_out == 0) break;
            error = result == Z_DATA_ERROR || result == Z_NEED_DICT ? "the image data is damaged"
                                                                    : "the image data is truncated";
            return false;
        }
        return true;
    }

private:
    const std::vector<std::span<const std::uint8_t>>& chunks_;
    std::size_t next_ = 0;
    z_stream stream_{};
    bool ready_ = false;
    bool ended_ = false;
};

// Predicts a byte from its left (a), upper (b) and upper-left (c) neighbours, choosing the one
// nearest to a + b - c. For 10, 20, 15 the estimate is 15, at distances 5, 5 and 0, so c is
// chosen. Ties go to a, then b; the encoder uses the same order, and another would give wrong
// pixels.
int paeth(int a, int b, int c) {
    const int p = a + b - c;
    const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return a;
    return pb <= pc ? b : c;
}

// Undoes one row's filter in place; previous is the row above after its own unfiltering (zeros
// for a pass's first row); pixelBytes is the byte distance to the same sample one pixel left.
bool unfilter(int filter, std::uint8_t* row, const std::uint8_t* previous, std::size_t size,
              std::size_t pixelBytes) {
    switch (filter) {
        case 0:
            return true;
        case 1:
            // The first pixel has no left neighbour and stays as it is. Going left to right
            // matters: row[i - pixelBytes] must already hold its restored value. The sum wraps at
            // 256 by design of the filter.
            for (std::size_t i = pixelBytes; i < size; ++i)
                row[i] = static_cast<std::uint8_t>(row[i] + row[i - pixelBytes]);
            return true;
        case 2:
            for (std::size_t i = 0; i < size; ++i) row[i] = static_cast<std::uint8_t>(row[i] + previous[i]);
            return true;
        case 3:
            for (std::size_t i = 0; i < size; ++i) {
                const int left = i >= pixelBytes ? row[i - pixelBytes] : 0;
                // Added as ints, so 255 + 255 keeps its ninth bit and halves to 255.
                row[i] = static_cast<std::uint8_t>(row[i] + ((left + previous[i]) >> 1));
            }
            return true;
        case 4:
            for (std::size_t i = 0; i < size; ++i) {
                const int left = i >= pixelBytes ? row[i - pixelBytes] : 0;
                // Beyond the left edge both left neighbours count as zero, while the byte above is
                // still used.
                const int upLeft = i >= pixelBytes ? previous[i - pixelBytes] : 0;
                row[i] = static_cast<std::uint8_t>(row[i] + paeth(left, previous[i], upLeft));
            }
            return true;
        default:
            return false;
    }
}

// Sample number index of a row at the picture's bit depth, at full precision.
unsigned sampleAt(const std::uint8_t* row, std::size_t index, int depth) {
    if (depth == 8) return row[index];
    if (depth == 16) return (unsigned{row[index * 2]} << 8) | row[index * 2 + 1];
    const std::size_t bit = index * static_cast<std::size_t>(depth);
    // The leftmost sample sits in the highest bits. At depth 2, index 5 starts at bit 10, which is
    // byte 1 with a shift of 8 - 2 - 2 = 4.
    const int shift = 8 - depth - static_cast<int>(bit % 8);
    return (row[bit / 8] >> shift) & ((1u << depth) - 1);
}

// A sample as a byte: small depths stretched over 0..255, 16 bits cut to their high byte.
std::uint8_t toByte(unsigned sample, int depth) {
    if (depth == 8) return static_cast<std::uint8_t>(sample);
    if (depth == 16) return static_cast<std::uint8_t>(sample >> 8);
    // The largest sample becomes 255: at depth 2 the values 0, 1, 2, 3 give 0, 85, 170, 255.
    return static_cast<std::uint8_t>(sample * 255 / ((1u << depth) - 1));
}

// One unfiltered row of a pass into the picture's pixels.
bool placeRow(const Picture& picture, const std::uint8_t* row, const Pass& pass, int count, std::uint8_t* out,
              std::string& error) {
    const Header& h = picture.header;
    const int channels = channelsOf(h.colourType);
    for (int i = 0; i < count; ++i) {
        // out is the start of a full picture row, and the pass spreads its pixels along it. In the
        // second Adam7 pass pixel 1 lands in column 4 + 8 = 12, at byte 48.
        std::uint8_t* px = out + static_cast<std::size_t>(pass.x0 + i * pass.dx) * 4;
        // Counted in samples, not bytes; sampleAt turns it into a position for the depth.
        const std::size_t first = static_cast<std::size_t>(i) * channels;
        const auto sample = [&](int c) {
            return sampleAt(row, first + static_cast<std::size_t>(c), h.depth);
        };
        switch (h.colourType) {
            case 0: {
                const unsigned grey = sample(0);
                px[0] = px[1] = px[2] = toByte(grey, h.depth);
                // The key is compared with the full sample, before toByte. Two 16-bit greys may
                // share a high byte, and only the exact one is transparent.
                px[3] = picture.colourKey && (*picture.colourKey)[0] == grey ? 0 : 255;
                break;
            }
            case 2: {
                const unsigned r = sample(0), g = sample(1), b = sample(2);
                px[0] = toByte(r, h.depth);
                px[1] = toByte(g, h.depth);
                px[2] = toByte(b, h.depth);
                px[3] = picture.colourKey && *picture.colourKey == std::array<unsigned, 3>{r, g, b} ? 0 : 255;
                break;
            }
            case 3: {
                const unsigned index = sample(0);
                // A palette may hold fewer entries than the depth can address, so each index is
                // checked before it is used.
                if (index >= picture.palette.size()) {
                    error = "a pixel's palette index is beyond the palette";
                    return false;
                }
                const Color4B c = picture.palette[index];
                px[0] = c.r;
                px[1] = c.g;
                px[2] = c.b;
                px[3] = c.a;
                break;
            }
            case 4:
                px[0] = px[1] = px[2] = toByte(sample(0), h.depth);
                px[3] = toByte(sample(1), h.depth);
                break;
            default:
                for (int c = 0; c < 4; ++c) px[c] = toByte(sample(c), h.depth);
                break;
        }
    }
    return true;
}

}  // namespace

bool decodePng(std::span<const std::uint8_t> bytes, const PngDestination& destination, std::string& error) {
    Picture picture;
    if (!readChunks(bytes, picture, error)) return false;
    const Header& h = picture.header;
    const int bitsPerPixel = channelsOf(h.colourType) * h.depth;
    // Filters work on bytes: 16-bit true colour gives 48 / 8 = 6. Pixels smaller than a byte would
    // give 0, so they refer to the byte before instead.
    const std::size_t pixelBytes = static_cast<std::size_t>(std::max(1, bitsPerPixel / 8));

    std::size_t total = 0;
    for (const Pass& pass : passesOf(h)) {
        const int w = passWidth(pass, h.width), rows = passHeight(pass, h.height);
        // Each row carries one filter byte ahead of its pixels. A pass without columns has no rows
        // in the stream, hence no filter bytes either.
        if (w > 0) total += static_cast<std::size_t>(rows) * (1 + rowBytesOf(w, bitsPerPixel));
    }
    // Dividing avoids the overflow that multiplying the compressed size could bring, and the 64
    // leaves slack for tiny pictures. A 1000 x 1000 RGBA picture needs 1000 * 4001 = 4001000
    // bytes, or 3637 after the division, so fewer than 3573 compressed bytes are refused.
    if (total / kMostInflation > picture.compressedSize + 64) {
        error = "the image data is truncated";
        return false;
    }

    // The destination sets pitch, the bytes from one row to the next. Rows are written as width *
    // 4 bytes, so the buffer it returns must have room for that at each step.
    std::size_t pitch = 0;
    std::uint8_t* pixels = destination(h.width, h.height, pitch);
    if (!pixels) {
        error = "there is no memory for the picture";
        return false;
    }
    const auto outRow = [&](int y) { return pixels + pitch * static_cast<std::size_t>(y); };

    Inflater inflater(picture.compressed);
    // Stands in for the row above in the first row of each pass. It is as long as a full row, so
    // it covers the narrower rows of the passes as well.
    const std::vector<std::uint8_t> zeros(rowBytesOf(h.width, bitsPerPixel));
    // 8-bit RGBA rows are the pixels' own layout: they inflate and unfilter in place.
    const bool inPlace = h.colourType == 6 && h.depth == 8 && !h.interlaced;
    std::vector<std::uint8_t> current(inPlace ? 0 : zeros.size()), previous(inPlace ? 0 : zeros.size());
    for (const Pass& pass : passesOf(h)) {
        const int w = passWidth(pass, h.width), count = passHeight(pass, h.height);
        // Reading even a filter byte here would take one that belongs to the next pass and shift
        // the rest of the stream.
        if (w == 0) continue;
        const std::size_t size = rowBytesOf(w, bitsPerPixel);
        for (int r = 0; r < count; ++r) {
            std::uint8_t filter = 0;
            // In place, the row above is read back from the caller's buffer, so finished rows must
            // stay unchanged there until the next one is unfiltered.
            std::uint8_t* row = inPlace ? outRow(r) : current.data();
            const std::uint8_t* above =
                inPlace ? (r > 0 ? outRow(r - 1) : zeros.data()) : (r > 0 ? previous.data() : zeros.data());
            // The filter byte comes first, and both reads continue the same stream, across rows
            // and passes alike.
            if (!inflater.read(&filter, 1, error) || !inflater.read(row, size, error)) return false;
            if (!unfilter(filter, row, above, size, pixelBytes)) {
                error = "unknown row filter " + std::to_string(filter);
                return false;
            }
            if (!inPlace) {
                if (!placeRow(picture, row, pass, w, outRow(pass.y0 + r * pass.dy), error)) return false;
                // The unfiltered row becomes the one above for the next turn. The older buffer
                // needs no clearing, since the next read overwrites as much of it as the pass
                // uses.
                current.swap(previous);
            }
        }
    }
    return true;
}

Image decodePng(std::span<const std::uint8_t> bytes, std::string& error) {
    Image image;
    // Runs only once the header and chunks have been accepted, so a file refused earlier costs no
    // picture memory. The pointer stays valid because image is not reassigned while decoding goes
    // on.
    const auto intoImage = [&image](int width, int height, std::size_t& pitch) -> std::uint8_t* {
        image = Image::uninitialized(width, height);
        pitch = image.rowBytes();
        return image.data();
    };
    // An empty image is returned instead of image, whose pixels start uninitialized and may be
    // only partly filled after a failure.
    if (!decodePng(bytes, intoImage, error)) return {};
    return image;
}

}  // namespace engine
