#include "RasterFit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <tuple>

namespace engine {

namespace {

// Doubled, truncated vertices stay inside [-2 * kReach, 2 * kReach]: each product of two coordinate
// differences stays under 2^30, so an edge weight (two such products) fits 32 bits.
constexpr float kReach = 8191.0f;
constexpr std::int64_t kMostProduct = std::numeric_limits<std::int32_t>::max();
// Pieces aim at half the limit: truncating their corners to whole pixels grows them a little.
constexpr double kPieceProduct = static_cast<double>(1 << 30);
// A piece count per side no visible part of a frame can need; it bounds the work on absurd input.
constexpr int kMostPiecesPerSide = 256;

bool withinReach(Vec2 p) {
    // Written so that NaN is out of reach.
    return p.x >= -kReach && p.x <= kReach && p.y >= -kReach && p.y <= kReach;
}

// SDL turns a vertex to whole pixels by truncation, then doubles it.
std::int64_t doubledPixel(float v) {
    return static_cast<std::int64_t>(v) * 2;
}

int texelOf(float unit, int size) {
    return static_cast<int>(std::clamp(unit, 0.0f, 1.0f) * static_cast<float>(size));
}

int deepestTexel(const RasterVertex& v, const RasterTarget& target) {
    return std::max(texelOf(v.uv.x, target.textureW), texelOf(v.uv.y, target.textureH));
}

// SDL's scratch picture for a scaled rectangle partly off the target is the rectangle's whole size:
// keep that within one target size beyond each side.
bool nearTheTarget(Vec2 p, const RasterTarget& target) {
    const auto w = static_cast<float>(target.width), h = static_cast<float>(target.height);
    return withinReach(p) && p.x >= -w && p.x <= 2 * w && p.y >= -h && p.y <= 2 * h;
}

struct Point {
    double x = 0, y = 0, u = 0, v = 0;
};

Point toPoint(const RasterVertex& v) {
    return {v.pixel.x, v.pixel.y, v.uv.x, v.uv.y};
}

bool isFinite(const RasterVertex& v) {
    return std::isfinite(v.pixel.x) && std::isfinite(v.pixel.y) && std::isfinite(v.uv.x) &&
           std::isfinite(v.uv.y);
}

// A polygon being cut: each side at most doubles the corners (four of a convex one gain at most four).
struct Polygon {
    std::array<Point, 64> points{};
    int count = 0;
    void add(const Point& p) { points[static_cast<std::size_t>(count++)] = p; }
};

struct Side {
    double Point::*axis;
    double bound;
    bool keepAbove;
    bool keeps(const Point& p) const { return keepAbove ? p.*axis >= bound : p.*axis <= bound; }
};

// Where the edge crosses the side, worked from the edge's lower end whichever way it is walked, so
// that neighbours sharing the edge get the very same point.
Point crossing(Point p, Point q, const Side& side) {
    if (std::tie(q.x, q.y) < std::tie(p.x, p.y)) std::swap(p, q);
    const double t = (side.bound - p.*side.axis) / (q.*side.axis - p.*side.axis);
    Point at{p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t, p.u + (q.u - p.u) * t, p.v + (q.v - p.v) * t};
    at.*side.axis = side.bound;
    return at;
}

Polygon clipped(const Polygon& in, const Side& side) {
    Polygon out;
    for (int i = 0; i < in.count; ++i) {
        const Point& previous = in.points[static_cast<std::size_t>((i + in.count - 1) % in.count)];
        const Point& current = in.points[static_cast<std::size_t>(i)];
        const bool previousKept = side.keeps(previous), currentKept = side.keeps(current);
        if (currentKept != previousKept) out.add(crossing(previous, current, side));
        if (currentKept) out.add(current);
    }
    return out;
}

Polygon onTarget(Polygon polygon, const RasterTarget& target) {
    const Side sides[] = {{&Point::x, 0, true},
                          {&Point::x, static_cast<double>(target.width), false},
                          {&Point::y, 0, true},
                          {&Point::y, static_cast<double>(target.height), false}};
    for (const Side& side : sides) {
        if (polygon.count < 3) break;
        polygon = clipped(polygon, side);
    }
    return polygon;
}

// Pieces per side that one fan triangle needs.
int piecesFor(const Point& a, const Point& b, const Point& c, const RasterTarget& target) {
    // Eight times the area, as SDL's weights reach.
    const double weight = 4 * std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
    double deepest = 0;
    for (const Point* p : {&a, &b, &c})
        deepest = std::max({deepest, std::clamp(p->u, 0.0, 1.0) * target.textureW,
                            std::clamp(p->v, 0.0, 1.0) * target.textureH});
    const double pieces = std::ceil(std::sqrt(weight * (deepest + 1) / kPieceProduct));
    return static_cast<int>(std::clamp(pieces, 1.0, static_cast<double>(kMostPiecesPerSide)));
}

RasterVertex toVertex(const Point& p) {
    return {
        Vec2(static_cast<float>(p.x), static_cast<float>(p.y)),
        Vec2(static_cast<float>(std::clamp(p.u, 0.0, 1.0)), static_cast<float>(std::clamp(p.v, 0.0, 1.0)))};
}

// Every fan triangle is cut into the same n x n grid, so the points along a shared fan edge come out
// the same from both sides and no crack opens between them.
void appendGrid(const Point& origin, const Point& b, const Point& c, int n, std::vector<RasterVertex>& out) {
    const Point e1{b.x - origin.x, b.y - origin.y, b.u - origin.u, b.v - origin.v};
    const Point e2{c.x - origin.x, c.y - origin.y, c.u - origin.u, c.v - origin.v};
    auto at = [&](int i, int j) {
        const double s = static_cast<double>(i) / n, t = static_cast<double>(j) / n;
        return toVertex(Point{origin.x + e1.x * s + e2.x * t, origin.y + e1.y * s + e2.y * t,
                              origin.u + e1.u * s + e2.u * t, origin.v + e1.v * s + e2.v * t});
    };
    for (int j = 0; j < n; ++j)
        for (int i = 0; i + j < n; ++i) {
            out.insert(out.end(), {at(i, j), at(i + 1, j), at(i, j + 1)});
            if (i + j + 1 < n) out.insert(out.end(), {at(i + 1, j), at(i + 1, j + 1), at(i, j + 1)});
        }
}

void fitPolygon(Polygon polygon, const RasterTarget& target, std::vector<RasterVertex>& out) {
    polygon = onTarget(polygon, target);
    if (polygon.count < 3) return;
    const Point& origin = polygon.points[0];
    int n = 1;
    for (int k = 1; k + 1 < polygon.count; ++k)
        n = std::max(n, piecesFor(origin, polygon.points[static_cast<std::size_t>(k)],
                                  polygon.points[static_cast<std::size_t>(k + 1)], target));
    for (int k = 1; k + 1 < polygon.count; ++k)
        appendGrid(origin, polygon.points[static_cast<std::size_t>(k)],
                   polygon.points[static_cast<std::size_t>(k + 1)], n, out);
}

}  // namespace

UprightRows uprightRows(const std::array<Vec2, 4>& c) {
    if (c[0].y == c[1].y && c[3].y == c[2].y && c[0].x == c[3].x && c[1].x == c[2].x)
        return UprightRows::AcrossScreen;
    if (c[0].x == c[1].x && c[3].x == c[2].x && c[0].y == c[3].y && c[1].y == c[2].y)
        return UprightRows::DownScreen;
    return UprightRows::None;
}

bool triangleFits(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c,
                  const RasterTarget& target) {
    if (!withinReach(a.pixel) || !withinReach(b.pixel) || !withinReach(c.pixel)) return false;
    const std::int64_t ax = doubledPixel(a.pixel.x), ay = doubledPixel(a.pixel.y);
    const std::int64_t bx = doubledPixel(b.pixel.x), by = doubledPixel(b.pixel.y);
    const std::int64_t cx = doubledPixel(c.pixel.x), cy = doubledPixel(c.pixel.y);
    const std::int64_t weight = std::abs((bx - ax) * (cy - ay) - (by - ay) * (cx - ax));
    const int deepest = std::max({deepestTexel(a, target), deepestTexel(b, target), deepestTexel(c, target)});
    return weight * deepest <= kMostProduct;
}

bool quadFits(const RasterQuad& quad, const RasterTarget& target) {
    const std::array<Vec2, 4> corners{quad[0].pixel, quad[1].pixel, quad[2].pixel, quad[3].pixel};
    if (uprightRows(corners) != UprightRows::None)
        return std::all_of(corners.begin(), corners.end(), [&](Vec2 p) { return nearTheTarget(p, target); });
    return triangleFits(quad[0], quad[1], quad[2], target) && triangleFits(quad[0], quad[2], quad[3], target);
}

void fitQuad(const RasterQuad& quad, const RasterTarget& target, std::vector<RasterVertex>& out) {
    if (!std::all_of(quad.begin(), quad.end(), isFinite)) return;
    Polygon polygon;
    for (const RasterVertex& v : quad) polygon.add(toPoint(v));
    fitPolygon(polygon, target, out);
}

void fitTriangle(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c,
                 const RasterTarget& target, std::vector<RasterVertex>& out) {
    if (!isFinite(a) || !isFinite(b) || !isFinite(c)) return;
    Polygon polygon;
    for (const RasterVertex* v : {&a, &b, &c}) polygon.add(toPoint(*v));
    fitPolygon(polygon, target, out);
}

}  // namespace engine
