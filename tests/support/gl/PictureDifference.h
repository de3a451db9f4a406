#pragma once
// How far two pictures of one size are apart: the mean difference of each channel over
// every pixel, and the worst block: the square of kBlock x kBlock pixels whose mean difference
// (over its pixels and colour channels) is largest. Renderers that agree differ by a unit of
// rounding here and there and by single pixels along edges; a missing or misplaced picture shows as
// a block far from the other.

#include <engine/resources/Image.h>

#include <array>
#include <ostream>

namespace quillamore::testing {

struct PictureDifference {
    static constexpr int kBlock = 32;
    std::array<double, 4> meanPerChannel{};  // R, G, B, A on 0..255
    double worstBlock = 0;                   // on 0..255
    int worstBlockX = 0, worstBlockY = 0;    // its top-left pixel
    bool sameSize = false;
    double worstChannel() const;
};

PictureDifference comparePictures(const engine::Image& a, const engine::Image& b);
std::ostream& operator<<(std::ostream& out, const PictureDifference& d);

}  // namespace quillamore::testing
