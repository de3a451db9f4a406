/*
 * Compares two pictures in one pass over the pixels, adding differences up for the whole picture
 * by channel and for each block, then turns both totals into means. comparePictures fills the
 * result, worstChannel reduces its four channel means to one, and the stream operator words it for
 * a message. sameSize has to be read first: while it is false the numbers are still zero, which
 * does not mean a match.
 */
#include "PictureDifference.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace quillamore::testing {

double PictureDifference::worstChannel() const {
    // Alpha counts like the colours.
    return *std::max_element(meanPerChannel.begin(), meanPerChannel.end());
}

PictureDifference comparePictures(const engine::Image& a, const engine::Image& b) {
    PictureDifference d;
    if (a.empty() || b.empty() || a.width() != b.width() || a.height() != b.height()) return d;
    d.sameSize = true;
    const int w = a.width(), h = a.height();
    // Rounded up so that a partial block at the edge is kept: a width of 70 gives 3 blocks.
    const int blocksAcross = (w + PictureDifference::kBlock - 1) / PictureDifference::kBlock;
    const int blocksDown = (h + PictureDifference::kBlock - 1) / PictureDifference::kBlock;
    std::vector<double> blockSum(static_cast<std::size_t>(blocksAcross) * blocksDown, 0);
    std::array<double, 4> sum{};
    for (int y = 0; y < h; ++y) {
        const std::uint8_t* rowA = a.row(y);
        const std::uint8_t* rowB = b.row(y);
        for (int x = 0; x < w; ++x) {
            double pixel = 0;
            for (int c = 0; c < 4; ++c) {
                const int diff = std::abs(rowA[x * 4 + c] - rowB[x * 4 + c]);
                sum[static_cast<std::size_t>(c)] += diff;
                pixel += diff;
            }
            // Divided by the four channels, so a block's mean stays on 0..255.
            blockSum[static_cast<std::size_t>(y / PictureDifference::kBlock) * blocksAcross +
                     static_cast<std::size_t>(x / PictureDifference::kBlock)] += pixel / 4;
        }
    }
    const double pixels = static_cast<double>(w) * h;
    for (int c = 0; c < 4; ++c)
        d.meanPerChannel[static_cast<std::size_t>(c)] = sum[static_cast<std::size_t>(c)] / pixels;
    for (int by = 0; by < blocksDown; ++by)
        for (int bx = 0; bx < blocksAcross; ++bx) {
            // Edge blocks are averaged over the pixels they really have: at width 70 the third
            // block is 70 - 64 = 6 wide.
            const int bw = std::min(PictureDifference::kBlock, w - bx * PictureDifference::kBlock);
            const int bh = std::min(PictureDifference::kBlock, h - by * PictureDifference::kBlock);
            const double mean = blockSum[static_cast<std::size_t>(by) * blocksAcross + bx] / (bw * bh);
            // On a tie the first block in row order stays; equal pictures leave 0 at (0, 0).
            if (mean > d.worstBlock) {
                d.worstBlock = mean;
                d.worstBlockX = bx * PictureDifference::kBlock;
                d.worstBlockY = by * PictureDifference::kBlock;
            }
        }
    return d;
}

std::ostream& operator<<(std::ostream& out, const PictureDifference& d) {
    if (!d.sameSize) return out << "pictures of different sizes (or missing)";
    return out << "mean difference per channel " << d.meanPerChannel[0] << " / " << d.meanPerChannel[1]
               << " / " << d.meanPerChannel[2] << " / " << d.meanPerChannel[3] << ", worst "
               << PictureDifference::kBlock << " px block " << d.worstBlock << " at (" << d.worstBlockX
               << ", " << d.worstBlockY << ")";
}

}  // namespace quillamore::testing
