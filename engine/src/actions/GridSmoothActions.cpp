/*
 * Deforms a grid whose cells share their corner vertices, so the picture bends without tearing.
 * GridAction calls apply with the progress, and apply passes moveVertices a function from a
 * vertex's original position to its new one. Starting from the original means that offsets don't
 * add up between updates. Most of the wave effects scale their offset by sin(pi t), which is 0 at
 * both ends, so the picture starts and finishes flat.
 */
#include <engine/actions/GridActions.h>
#include <engine/scene/NodeGrid.h>

#include <cmath>
#include <numbers>

namespace engine {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;

// Calls fn(x, y, original) for every vertex of a smooth grid and stores what it returns.
template <class Fn>
void moveVertices(GridMesh& grid, Fn&& fn) {
    // The bounds are inclusive because there is one more vertex than cells per axis: 4 x 3 cells
    // have 5 x 4 vertices.
    for (int x = 0; x <= grid.columns(); ++x)
        for (int y = 0; y <= grid.rows(); ++y) grid.setVertex(x, y, fn(x, y, grid.originalVertex(x, y)));
}

// Half the area is the centre only for a grid that starts at (0, 0).
Vec2 centreOf(const GridMesh& grid) {
    return Vec2(grid.area().width / 2, grid.area().height / 2);
}
}  // namespace

// --- Shaky3D

Shaky3D* Shaky3D::create(float duration, Size gridSize, int range, bool shakeZ) {
    return createAutoreleased<Shaky3D>(duration, gridSize, range, shakeZ);
}
bool Shaky3D::init(float duration, Size gridSize, int range, bool shakeZ) {
    // The sign carries no meaning here, and spread would return 0 for a negative range.
    range_ = std::abs(range);
    shakeZ_ = shakeZ;
    return initWithDuration(duration, gridSize);
}
Shaky3D* Shaky3D::clone() const {
    return create(getDuration(), getGridSize(), range_, shakeZ_);
}
// Progress is ignored: an update draws fresh offsets at full strength, the last one included. The
// order of the draws matters, as a different order gives another shake for the same seed.
void Shaky3D::apply(GridMesh& grid, float) {
    const auto range = static_cast<float>(range_);
    moveVertices(grid, [&](int, int, Vec2 o) {
        const float dx = spread(range);
        float dy = spread(range);
        // Depth is imitated by extra vertical movement, so range 5 can shift a vertex by up to 7.5
        // in y.
        if (shakeZ_) dy += spread(range) / 2;
        return o + Vec2(dx, dy);
    });
}

// --- Waves3D

Waves3D* Waves3D::create(float duration, Size gridSize, unsigned waves, float amplitude) {
    return createAutoreleased<Waves3D>(duration, gridSize, waves, amplitude);
}
bool Waves3D::init(float duration, Size gridSize, unsigned waves, float amplitude) {
    waves_ = waves;
    amplitude_ = amplitude;
    return initWithDuration(duration, gridSize);
}
Waves3D* Waves3D::clone() const {
    return create(getDuration(), getGridSize(), waves_, amplitude_);
}
// Adding x and y to the phase makes the waves run diagonally. With 2 waves and amplitude 10, at t
// = 0.25 a vertex with x + y = 157 moves by about 10 * -1 * 0.71 = -7.1.
void Waves3D::apply(GridMesh& grid, float t) {
    const float phase = t * kPi * 2 * static_cast<float>(waves_);
    moveVertices(grid, [&](int, int, Vec2 o) {
        return o + Vec2(0, std::sin(phase + (o.x + o.y) * 0.01f) * amplitude_ * std::sin(t * kPi));
    });
}

// --- FlipX3D / FlipY3D

FlipX3D* FlipX3D::create(float duration) {
    return createAutoreleased<FlipX3D>(duration);
}
bool FlipX3D::init(float duration) {
    // One cell is enough, because the flip scales the picture evenly and only has to move its four
    // corners.
    return initWithDuration(duration, Size(1, 1));
}
FlipX3D* FlipX3D::clone() const {
    return create(getDuration());
}
void FlipX3D::apply(GridMesh& grid, float t) {
    // Runs from 1 through 0 to -1, so the picture is edge-on at t = 0.5 and mirrored at the end:
    // in a grid 100 wide, x = 0 finishes at 50 + (0 - 50) * -1 = 100.
    const float squeeze = std::cos(t * kPi);
    const Vec2 c = centreOf(grid);
    moveVertices(grid, [&](int, int, Vec2 o) { return Vec2(c.x + (o.x - c.x) * squeeze, o.y); });
}

FlipY3D* FlipY3D::create(float duration) {
    return createAutoreleased<FlipY3D>(duration);
}
bool FlipY3D::init(float duration) {
    return initWithDuration(duration, Size(1, 1));
}
FlipY3D* FlipY3D::clone() const {
    return create(getDuration());
}
// The same squeeze as in FlipX3D, but towards the horizontal middle line, so y changes and x
// stays.
void FlipY3D::apply(GridMesh& grid, float t) {
    const float squeeze = std::cos(t * kPi);
    const Vec2 c = centreOf(grid);
    moveVertices(grid, [&](int, int, Vec2 o) { return Vec2(o.x, c.y + (o.y - c.y) * squeeze); });
}

// --- Ripple3D

Ripple3D* Ripple3D::create(float duration, Size gridSize, Vec2 position, float radius, unsigned waves,
                           float amplitude) {
    return createAutoreleased<Ripple3D>(duration, gridSize, position, radius, waves, amplitude);
}
bool Ripple3D::init(float duration, Size gridSize, Vec2 position, float radius, unsigned waves,
                    float amplitude) {
    position_ = position;
    radius_ = radius;
    waves_ = waves;
    amplitude_ = amplitude;
    // A zero or negative radius fails the init, since apply divides by the radius.
    return radius > 0 && initWithDuration(duration, gridSize);
}
Ripple3D* Ripple3D::clone() const {
    return create(getDuration(), getGridSize(), position_, radius_, waves_, amplitude_);
}
void Ripple3D::apply(GridMesh& grid, float t) {
    const float phase = t * kPi * 2 * static_cast<float>(waves_);
    moveVertices(grid, [&](int, int, Vec2 o) {
        const Vec2 away = o - position_;
        const float r = away.length();
        // Vertices on or beyond the rim stay put. The one exactly at the centre has no direction
        // to move in, and r = 0 would divide by zero below.
        if (r >= radius_ || r == 0) return o;
        // Falls from 1 at the centre to 0 at the rim and is squared below, so the ripple dies out
        // smoothly: radius 100 and r = 50 leave a quarter of the amplitude.
        const float fade = (radius_ - r) / radius_;
        const float push = std::sin(phase + r * 0.1f) * amplitude_ * fade * fade * std::sin(t * kPi);
        // Dividing by r turns away into a unit vector, so the vertex moves by push along the line
        // from the centre.
        return o + away * (push / r);
    });
}

// --- Liquid

Liquid* Liquid::create(float duration, Size gridSize, unsigned waves, float amplitude) {
    return createAutoreleased<Liquid>(duration, gridSize, waves, amplitude);
}
bool Liquid::init(float duration, Size gridSize, unsigned waves, float amplitude) {
    waves_ = waves;
    amplitude_ = amplitude;
    return initWithDuration(duration, gridSize);
}
Liquid* Liquid::clone() const {
    return create(getDuration(), getGridSize(), waves_, amplitude_);
}
void Liquid::apply(GridMesh& grid, float t) {
    const float phase = t * kPi * 2 * static_cast<float>(waves_);
    const float amount = amplitude_ * std::sin(t * kPi);
    moveVertices(grid, [&](int x, int y, Vec2 o) {
        // Holding the outer vertices keeps the picture's outline straight. A grid with a single
        // column or row has only border vertices and doesn't move at all.
        const bool border = x == 0 || y == 0 || x == grid.columns() || y == grid.rows();
        if (border) return o;
        return o + Vec2(std::sin(phase + o.x * 0.01f) * amount, std::sin(phase + o.y * 0.01f) * amount);
    });
}

// --- Waves

Waves* Waves::create(float duration, Size gridSize, unsigned waves, float amplitude, bool horizontal,
                     bool vertical) {
    return createAutoreleased<Waves>(duration, gridSize, waves, amplitude, horizontal, vertical);
}
bool Waves::init(float duration, Size gridSize, unsigned waves, float amplitude, bool horizontal,
                 bool vertical) {
    waves_ = waves;
    amplitude_ = amplitude;
    horizontal_ = horizontal;
    vertical_ = vertical;
    return initWithDuration(duration, gridSize);
}
Waves* Waves::clone() const {
    return create(getDuration(), getGridSize(), waves_, amplitude_, horizontal_, vertical_);
}
void Waves::apply(GridMesh& grid, float t) {
    const float phase = t * kPi * 2 * static_cast<float>(waves_);
    const float amount = amplitude_ * std::sin(t * kPi);
    moveVertices(grid, [&](int, int, Vec2 o) {
        Vec2 p = o;
        // The vertical wave travels along y and shifts x, and the horizontal one does the
        // opposite. Both read o and not p, so neither shift feeds into the other.
        if (vertical_) p.x += std::sin(phase + o.y * 0.01f) * amount;
        if (horizontal_) p.y += std::sin(phase + o.x * 0.01f) * amount;
        return p;
    });
}

// --- Twirl

Twirl* Twirl::create(float duration, Size gridSize, Vec2 position, unsigned twirls, float amplitude) {
    return createAutoreleased<Twirl>(duration, gridSize, position, twirls, amplitude);
}
bool Twirl::init(float duration, Size gridSize, Vec2 position, unsigned twirls, float amplitude) {
    position_ = position;
    twirls_ = twirls;
    amplitude_ = amplitude;
    return initWithDuration(duration, gridSize);
}
Twirl* Twirl::clone() const {
    return create(getDuration(), getGridSize(), position_, twirls_, amplitude_);
}
void Twirl::apply(GridMesh& grid, float t) {
    const Size area = grid.area();
    // The diagonal of the area, kept at 1 or more so that an empty area can't cause a division by
    // zero.
    const float reach = std::max(1.0f, Vec2(area.width, area.height).length());
    // Swings back and forth and returns to 0 at t = 1, so the picture ends unturned. Zero twirls
    // count as one.
    const float swing = std::sin(t * kPi * 2 * static_cast<float>(std::max(1u, twirls_)));
    moveVertices(grid, [&](int, int, Vec2 o) {
        const Vec2 d = o - position_;
        // With an area of 300 x 400 the reach is 500, so a vertex 250 away has closeness 0.5 and
        // turns by at most a quarter of the amplitude, in radians.
        const float closeness = std::max(0.0f, 1 - d.length() / reach);
        const float angle = amplitude_ * swing * closeness * closeness;
        const float cs = std::cos(angle), sn = std::sin(angle);
        return position_ + Vec2(d.x * cs - d.y * sn, d.x * sn + d.y * cs);
    });
}

// --- Lens3D

Lens3D* Lens3D::create(float duration, Size gridSize, Vec2 position, float radius) {
    return createAutoreleased<Lens3D>(duration, gridSize, position, radius);
}
bool Lens3D::init(float duration, Size gridSize, Vec2 position, float radius) {
    position_ = position;
    radius_ = radius;
    return radius > 0 && initWithDuration(duration, gridSize);
}
Lens3D* Lens3D::clone() const {
    Lens3D* copy = create(getDuration(), getGridSize(), position_, radius_);
    // The lens effect isn't an argument of create, so it has to be copied separately or the clone
    // would use the default.
    if (copy) copy->setLensEffect(lensEffect_);
    return copy;
}
void Lens3D::apply(GridMesh& grid, float t) {
    // Within the lens a vertex at distance r moves out to radius * (r / radius)^(1 / (1 + e)):
    // the centre spreads (magnified) and the rim stays put, so the lens has no seam.
    const float exponent = 1 / (1 + std::max(0.0f, lensEffect_) * t);
    moveVertices(grid, [&](int, int, Vec2 o) {
        const Vec2 d = o - position_;
        const float r = d.length();
        // The centre vertex is left alone because moved / r would divide by zero.
        if (r >= radius_ || r == 0) return o;
        const float moved = radius_ * std::pow(r / radius_, exponent);
        return position_ + d * (moved / r);
    });
}

}  // namespace engine
