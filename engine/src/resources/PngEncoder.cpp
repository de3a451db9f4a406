#include <engine/resources/PngCodec.h>

#include "PngFormat.h"

#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace engine {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t kIdatBytes = 8192;

void put32(Bytes& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void putChunk(Bytes& out, const char* type, const Bytes& data) {
    put32(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    put32(out, png::crcOf(out.data() + start, 4 + data.size()));
}

int paeth(int a, int b, int c) {
    const int p = a + b - c;
    const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return a;
    return pb <= pc ? b : c;
}

enum Filter : std::uint8_t { kNone, kSub, kUp, kAverage, kPaeth };
constexpr unsigned kEveryFilter = 0x1f;

// The filters worth trying (a bit for each): on a picture one pixel high there is no row above,
// one pixel wide no pixel to the left, and the filters that need them only repeat others. libpng
// leaves them out the same way, which also keeps its zlib strategy when only None is left.
unsigned usefulFilters(int width, int height) {
    unsigned filters = kEveryFilter;
    if (height == 1) filters &= ~((1u << kUp) | (1u << kAverage) | (1u << kPaeth));
    if (width == 1) filters &= ~((1u << kSub) | (1u << kAverage) | (1u << kPaeth));
    return filters;
}

// Row bytes filtered by each filter allowed; the one whose bytes, read as signed, sum smallest is
// kept, the first on a tie (the usual heuristic: it makes runs deflate finds).
void filterRow(const std::uint8_t* row, const std::uint8_t* previous, std::size_t size,
               std::size_t pixelBytes, unsigned filters, Bytes& candidate, Bytes& out) {
    long bestCost = -1;
    std::uint8_t bestFilter = 0;
    const std::size_t start = out.size();
    out.resize(start + 1 + size);
    candidate.resize(size);
    for (std::uint8_t filter = kNone; filter <= kPaeth; ++filter) {
        if ((filters & (1u << filter)) == 0) continue;
        long cost = 0;
        for (std::size_t i = 0; i < size; ++i) {
            const int left = i >= pixelBytes ? row[i - pixelBytes] : 0;
            const int up = previous[i];
            const int upLeft = i >= pixelBytes ? previous[i - pixelBytes] : 0;
            int predicted = 0;
            switch (filter) {
                case kSub:
                    predicted = left;
                    break;
                case kUp:
                    predicted = up;
                    break;
                case kAverage:
                    predicted = (left + up) >> 1;
                    break;
                case kPaeth:
                    predicted = paeth(left, up, upLeft);
                    break;
                default:
                    break;
            }
            candidate[i] = static_cast<std::uint8_t>(row[i] - predicted);
            cost += std::abs(static_cast<std::int8_t>(candidate[i]));
        }
        if (bestCost < 0 || cost < bestCost) {
            bestCost = cost;
            bestFilter = filter;
            std::memcpy(out.data() + start + 1, candidate.data(), size);
        }
    }
    out[start] = bestFilter;
}

// The stream's header names the smallest window that holds the whole of a small picture's data
// (libpng does the same), with the check bits of the second byte made to fit again.
void claimSmallestWindow(std::size_t dataSize, Bytes& stream) {
    if (dataSize > 16384 || stream.size() < 2) return;
    unsigned cmf = stream[0];
    if ((cmf & 0x0f) != 8 || (cmf & 0xf0) > 0x70) return;
    unsigned windowInfo = cmf >> 4;
    std::size_t halfWindow = std::size_t{1} << (windowInfo + 7);
    if (dataSize > halfWindow) return;
    do {
        halfWindow >>= 1;
        --windowInfo;
    } while (windowInfo > 0 && dataSize <= halfWindow);
    cmf = (cmf & 0x0f) | (windowInfo << 4);
    unsigned flags = stream[1] & 0xe0u;
    flags += 0x1f - ((cmf << 8) + flags) % 0x1f;
    stream[0] = static_cast<std::uint8_t>(cmf);
    stream[1] = static_cast<std::uint8_t>(flags);
}

// zlib set up as libpng sets it (the default level, Z_FILTERED unless every row is unfiltered, and a window
// no larger than a small picture needs), so a picture gives the same bytes as the files saved before.
bool deflateRows(const Bytes& filtered, bool onlyUnfiltered, Bytes& compressed) {
    int windowBits = 15;
    if (filtered.size() <= 16384) {
        std::size_t halfWindow = std::size_t{1} << (windowBits - 1);
        while (filtered.size() + 262 <= halfWindow) {
            halfWindow >>= 1;
            --windowBits;
        }
    }
    if (windowBits == 8) windowBits = 9;  // zlib takes no 256-byte window for deflate

    z_stream stream{};
    const int strategy = onlyUnfiltered ? Z_DEFAULT_STRATEGY : Z_FILTERED;
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, windowBits, 8, strategy) != Z_OK)
        return false;
    compressed.resize(deflateBound(&stream, static_cast<uLong>(filtered.size())));
    stream.next_in = const_cast<Bytef*>(filtered.data());
    stream.avail_in = static_cast<uInt>(filtered.size());
    stream.next_out = compressed.data();
    stream.avail_out = static_cast<uInt>(compressed.size());
    const int result = deflate(&stream, Z_FINISH);
    compressed.resize(stream.total_out);
    deflateEnd(&stream);
    if (result != Z_STREAM_END) return false;
    claimSmallestWindow(filtered.size(), compressed);
    return true;
}

}  // namespace

std::vector<std::uint8_t> encodePng(const Image& picture, PngChannels channels) {
    if (picture.empty()) return {};
    const std::size_t pixelBytes = channels == PngChannels::Rgba ? 4 : 3;
    const std::size_t rowSize = static_cast<std::size_t>(picture.width()) * pixelBytes;

    Bytes filtered;
    filtered.reserve((rowSize + 1) * static_cast<std::size_t>(picture.height()));
    const unsigned filters = usefulFilters(picture.width(), picture.height());
    Bytes row(rowSize), previous(rowSize, 0), candidate;
    for (int y = 0; y < picture.height(); ++y) {
        const std::uint8_t* source = picture.row(y);
        if (channels == PngChannels::Rgba) {
            std::memcpy(row.data(), source, rowSize);
        } else {
            for (int x = 0; x < picture.width(); ++x)
                std::memcpy(&row[static_cast<std::size_t>(x) * 3], source + x * 4, 3);
        }
        filterRow(row.data(), previous.data(), rowSize, pixelBytes, filters, candidate, filtered);
        row.swap(previous);
    }

    Bytes compressed;
    if (!deflateRows(filtered, filters == (1u << kNone), compressed)) return {};

    Bytes header;
    put32(header, static_cast<std::uint32_t>(picture.width()));
    put32(header, static_cast<std::uint32_t>(picture.height()));
    header.push_back(8);                                      // bit depth
    header.push_back(channels == PngChannels::Rgba ? 6 : 2);  // colour type
    header.insert(header.end(), {0, 0, 0});                   // deflate, adaptive filters, no interlace

    Bytes png(png::kSignature.begin(), png::kSignature.end());
    putChunk(png, "IHDR", header);
    // IDAT in chunks of kIdatBytes, so files match those written before by libpng.
    for (std::size_t at = 0; at < compressed.size(); at += kIdatBytes) {
        const std::size_t size = std::min(kIdatBytes, compressed.size() - at);
        putChunk(png, "IDAT",
                 Bytes(compressed.begin() + static_cast<std::ptrdiff_t>(at),
                       compressed.begin() + static_cast<std::ptrdiff_t>(at + size)));
    }
    putChunk(png, "IEND", {});
    return png;
}

}  // namespace engine
