/*
 * Turns a progress value t into new tile corners for a grid mesh, with one class for each effect.
 * Tiles are computed from the mesh's original layout, not from the last frame's result, so
 * rounding and random offsets do not build up over a run. The effects that need a random order
 * build it in startWithTarget, and apply then reads it by tile index, so the order has to match
 * the grid's columns and rows. Two small helpers, one shifting and one scaling a tile, do the
 * geometry for the effects that keep tiles rigid or shrink them.
 */
#include <engine/actions/GridActions.h>
#include <engine/scene/NodeGrid.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace engine {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;

using Tile = GridMesh::Tile;

// Adds one offset to all four corners, so the tile keeps its shape and size.
Tile moved(const Tile& t, Vec2 by) {
    return {t.bottomLeft + by, t.bottomRight + by, t.topRight + by, t.topLeft + by};
}

// Scales towards the midpoint of the diagonal. A tile spanning 0..10 with s = 0.5 becomes
// 2.5..7.5, and s = 0 collapses all four corners onto the centre, which makes the tile vanish.
Tile scaledAboutCentre(const Tile& t, float s) {
    const Vec2 c = (t.bottomLeft + t.topRight) * 0.5f;
    auto at = [&](Vec2 p) { return c + (p - c) * s; };
    return {at(t.bottomLeft), at(t.bottomRight), at(t.topRight), at(t.topLeft)};
}

// Calls fn(x, y, original tile) for each cell and stores the tile it returns. Because fn gets the
// original, its result must hold the full displacement for this moment, not a step added to the
// previous frame.
template <class Fn>
void forEachTile(GridMesh& grid, Fn&& fn) {
    for (int x = 0; x < grid.columns(); ++x)
        for (int y = 0; y < grid.rows(); ++y) grid.setTile(x, y, fn(x, y, grid.originalTile(x, y)));
}

// Fisher-Yates over 0..n-1 with the action's own generator.
std::vector<int> shuffled(int n, RandomSource& random) {
    std::vector<int> order(static_cast<std::size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    // Position i may swap with itself, hence the bound i + 1; without it no element could stay in
    // place and some orders would never come up. The loop is skipped for n of 0 or 1.
    for (int i = n - 1; i > 0; --i)
        std::swap(order[static_cast<std::size_t>(i)], order[random.below(static_cast<std::uint32_t>(i + 1))]);
    return order;
}
}  // namespace

// --- ShakyTiles3D

ShakyTiles3D* ShakyTiles3D::create(float duration, Size gridSize, int range, bool shakeZ) {
    return createAutoreleased<ShakyTiles3D>(duration, gridSize, range, shakeZ);
}
bool ShakyTiles3D::init(float duration, Size gridSize, int range, bool shakeZ) {
    // The sign of the range is dropped here, and clone() passes on the absolute value.
    range_ = std::abs(range);
    shakeZ_ = shakeZ;
    return initWithDuration(duration, gridSize);
}
ShakyTiles3D* ShakyTiles3D::clone() const {
    return create(getDuration(), getGridSize(), range_, shakeZ_);
}
// Draws new offsets for every corner on each call, so the tiles tremble. Corners that neighbouring
// tiles share get separate draws, which opens gaps between the tiles.
void ShakyTiles3D::apply(GridMesh& grid, float) {
    const auto range = static_cast<float>(range_);
    auto jitter = [&](Vec2 p) {
        // Corners are 2D, so the z option shows up as extra vertical movement: one more draw at
        // half strength. With a range of 10, y gets its own draw plus half of another.
        return p + Vec2(spread(range), spread(range) + (shakeZ_ ? spread(range) / 2 : 0));
    };
    forEachTile(grid, [&](int, int, const Tile& o) {
        return Tile{jitter(o.bottomLeft), jitter(o.bottomRight), jitter(o.topRight), jitter(o.topLeft)};
    });
}

// --- ShatteredTiles3D

ShatteredTiles3D* ShatteredTiles3D::create(float duration, Size gridSize, int range, bool shatterZ) {
    return createAutoreleased<ShatteredTiles3D>(duration, gridSize, range, shatterZ);
}
bool ShatteredTiles3D::init(float duration, Size gridSize, int range, bool shatterZ) {
    range_ = std::abs(range);
    shatterZ_ = shatterZ;
    return initWithDuration(duration, gridSize);
}
ShatteredTiles3D* ShatteredTiles3D::clone() const {
    return create(getDuration(), getGridSize(), range_, shatterZ_);
}
// Clearing the flag lets an action that is run again shatter the tiles anew.
void ShatteredTiles3D::startWithTarget(Node* target) {
    shattered_ = false;
    GridAction::startWithTarget(target);
}
void ShatteredTiles3D::apply(GridMesh& grid, float) {
    // The offsets are drawn on the first call of a run and then left in the mesh. Without this
    // guard the tiles would shake on every frame instead of staying broken.
    if (shattered_) return;
    shattered_ = true;
    const auto range = static_cast<float>(range_);
    auto jitter = [&](Vec2 p) {
        return p + Vec2(spread(range), spread(range) + (shatterZ_ ? spread(range) / 2 : 0));
    };
    forEachTile(grid, [&](int, int, const Tile& o) {
        return Tile{jitter(o.bottomLeft), jitter(o.bottomRight), jitter(o.topRight), jitter(o.topLeft)};
    });
}

// --- ShuffleTiles

ShuffleTiles* ShuffleTiles::create(float duration, Size gridSize, unsigned seed) {
    return createAutoreleased<ShuffleTiles>(duration, gridSize, seed);
}
bool ShuffleTiles::init(float duration, Size gridSize, unsigned seed) {
    setSeed(seed);
    return initWithDuration(duration, gridSize);
}
ShuffleTiles* ShuffleTiles::clone() const {
    return create(getDuration(), getGridSize(), static_cast<unsigned>(seed()));
}
void ShuffleTiles::startWithTarget(Node* target) {
    GridAction::startWithTarget(target);
    // Built once at the start, so apply moves every tile towards one fixed destination for the
    // whole run. Entry i holds the cell index where tile i ends up.
    destination_ = shuffled(columns() * rows(), random());
}
void ShuffleTiles::apply(GridMesh& grid, float t) {
    forEachTile(grid, [&](int x, int y, const Tile& o) {
        // Cells are numbered row by row: with 4 columns, cell (3, 1) has index 7, and 7 % 4 and 7
        // / 4 give 3 and 1 back. Both directions must use the same column count.
        const int to = destination_[static_cast<std::size_t>(y * grid.columns() + x)];
        const Tile target = grid.originalTile(to % grid.columns(), to / grid.columns());
        // At t = 1 the tile sits on its target cell. As the destinations are a permutation, each
        // cell is then filled exactly once.
        return moved(o, (target.bottomLeft - o.bottomLeft) * t);
    });
}

// --- FadeOut…Tiles

bool FadeOutTiles::init(float duration, Size gridSize, From from) {
    from_ = from;
    return initWithDuration(duration, gridSize);
}
// Shrinks tiles in a wave that starts at the side or corner chosen by from_. A tile at distance
// 0.5 keeps full size until t = 0.25, is at half size at t = 0.5 and is gone at t = 0.75.
void FadeOutTiles::apply(GridMesh& grid, float t) {
    const auto columns = static_cast<float>(grid.columns()), rows = static_cast<float>(grid.rows());
    forEachTile(grid, [&](int x, int y, const Tile& o) {
        // How far the tile lies from where the fade starts, 0..1; a tile shrinks over half the
        // duration, starting when the wave reaches it.
        const float across = (static_cast<float>(x) + 0.5f) / columns;
        // Half a cell is added to measure from the tile's centre, so both fractions stay strictly
        // between 0 and 1. In a 4 by 4 grid the bottom left tile gets 0.125 for each, which is
        // distance 0.125 from BottomLeft and 0.875 from TopRight.
        const float up = (static_cast<float>(y) + 0.5f) / rows;
        float distance = 0;
        switch (from_) {
            case From::BottomLeft:
                distance = (across + up) / 2;
                break;
            case From::TopRight:
                distance = 1 - (across + up) / 2;
                break;
            case From::Bottom:
                distance = up;
                break;
            case From::Top:
                distance = 1 - up;
                break;
        }
        // The clamp keeps tiles that the wave has not reached at full size, and stops finished
        // ones from turning inside out with a negative scale.
        const float scale = std::clamp(1 - (2 * t - distance), 0.0f, 1.0f);
        return scaledAboutCentre(o, t >= 1 ? 0 : scale);
    });
}

FadeOutTRTiles* FadeOutTRTiles::create(float duration, Size gridSize) {
    return createAutoreleased<FadeOutTRTiles>(duration, gridSize);
}
FadeOutTRTiles* FadeOutTRTiles::clone() const {
    return create(getDuration(), getGridSize());
}
FadeOutBLTiles* FadeOutBLTiles::create(float duration, Size gridSize) {
    return createAutoreleased<FadeOutBLTiles>(duration, gridSize);
}
FadeOutBLTiles* FadeOutBLTiles::clone() const {
    return create(getDuration(), getGridSize());
}
FadeOutUpTiles* FadeOutUpTiles::create(float duration, Size gridSize) {
    return createAutoreleased<FadeOutUpTiles>(duration, gridSize);
}
FadeOutUpTiles* FadeOutUpTiles::clone() const {
    return create(getDuration(), getGridSize());
}
FadeOutDownTiles* FadeOutDownTiles::create(float duration, Size gridSize) {
    return createAutoreleased<FadeOutDownTiles>(duration, gridSize);
}
FadeOutDownTiles* FadeOutDownTiles::clone() const {
    return create(getDuration(), getGridSize());
}

// --- TurnOffTiles

TurnOffTiles* TurnOffTiles::create(float duration, Size gridSize, unsigned seed) {
    return createAutoreleased<TurnOffTiles>(duration, gridSize, seed);
}
bool TurnOffTiles::init(float duration, Size gridSize, unsigned seed) {
    // A seed of 0 leaves the generator's own seed in place.
    if (seed != 0) setSeed(seed);
    return initWithDuration(duration, gridSize);
}
TurnOffTiles* TurnOffTiles::clone() const {
    return create(getDuration(), getGridSize(), static_cast<unsigned>(seed()));
}
void TurnOffTiles::startWithTarget(Node* target) {
    GridAction::startWithTarget(target);
    order_ = shuffled(columns() * rows(), random());
}
// Hides the first floor(t * count) tiles of the shuffled order: with 12 tiles and t = 0.5, six are
// off. Every tile is written on each call, so if t moves backwards the tiles turned off too early
// come back.
void TurnOffTiles::apply(GridMesh& grid, float t) {
    const auto count = static_cast<int>(order_.size());
    // The clamp covers easing that takes t below 0 or above 1, where the count would leave the
    // range of order_.
    const int off = std::clamp(static_cast<int>(std::floor(t * static_cast<float>(count))), 0, count);
    for (int i = 0; i < count; ++i) {
        const int index = order_[static_cast<std::size_t>(i)];
        const int x = index % grid.columns(), y = index / grid.columns();
        const Tile o = grid.originalTile(x, y);
        grid.setTile(x, y, i < off ? scaledAboutCentre(o, 0) : o);
    }
}

// --- WavesTiles3D

WavesTiles3D* WavesTiles3D::create(float duration, Size gridSize, unsigned waves, float amplitude) {
    return createAutoreleased<WavesTiles3D>(duration, gridSize, waves, amplitude);
}
bool WavesTiles3D::init(float duration, Size gridSize, unsigned waves, float amplitude) {
    waves_ = waves;
    amplitude_ = amplitude;
    return initWithDuration(duration, gridSize);
}
WavesTiles3D* WavesTiles3D::clone() const {
    return create(getDuration(), getGridSize(), waves_, amplitude_);
}
// Each tile moves up and down as a rigid piece, with a phase taken from its bottom left corner so
// that the wave runs diagonally across the grid.
void WavesTiles3D::apply(GridMesh& grid, float t) {
    const float phase = t * kPi * 2 * static_cast<float>(waves_);
    // The envelope rises from 0 to full amplitude at t = 0.5 and falls back to about 0, so the
    // grid starts and ends flat whatever the tile's phase.
    const float amount = amplitude_ * std::sin(t * kPi);
    forEachTile(grid, [&](int, int, const Tile& o) {
        const Vec2 at = o.bottomLeft;
        return moved(o, Vec2(0, std::sin(phase + (at.x + at.y) * 0.01f) * amount));
    });
}

// --- JumpTiles3D

JumpTiles3D* JumpTiles3D::create(float duration, Size gridSize, unsigned jumps, float amplitude) {
    return createAutoreleased<JumpTiles3D>(duration, gridSize, jumps, amplitude);
}
bool JumpTiles3D::init(float duration, Size gridSize, unsigned jumps, float amplitude) {
    jumps_ = jumps;
    amplitude_ = amplitude;
    return initWithDuration(duration, gridSize);
}
JumpTiles3D* JumpTiles3D::clone() const {
    return create(getDuration(), getGridSize(), jumps_, amplitude_);
}
// Moves the tiles in a checkerboard, with neighbours in opposite directions. For one jump the even
// cells are at +amplitude at t = 0.25, level at 0.5 and at -amplitude at 0.75.
void JumpTiles3D::apply(GridMesh& grid, float t) {
    const float height = std::sin(t * kPi * 2 * static_cast<float>(jumps_)) * amplitude_;
    forEachTile(grid, [&](int x, int y, const Tile& o) {
        return moved(o, Vec2(0, (x + y) % 2 == 0 ? height : -height));
    });
}

// --- SplitRows / SplitCols

SplitRows* SplitRows::create(float duration, unsigned rows) {
    return createAutoreleased<SplitRows>(duration, rows);
}
bool SplitRows::init(float duration, unsigned rows) {
    // One column makes each tile a full-width strip. The row count is kept as the grid height, and
    // clone() reads it back from there.
    return initWithDuration(duration, Size(1, static_cast<float>(rows)));
}
SplitRows* SplitRows::clone() const {
    return create(getDuration(), static_cast<unsigned>(rows()));
}
// Even rows slide right and odd rows left by the full grid width, so at t = 1 each strip has just
// left its original area.
void SplitRows::apply(GridMesh& grid, float t) {
    const float width = grid.area().width;
    forEachTile(grid, [&](int, int y, const Tile& o) {
        return moved(o, Vec2((y % 2 == 0 ? 1.0f : -1.0f) * width * t, 0));
    });
}

SplitCols* SplitCols::create(float duration, unsigned columns) {
    return createAutoreleased<SplitCols>(duration, columns);
}
bool SplitCols::init(float duration, unsigned columns) {
    return initWithDuration(duration, Size(static_cast<float>(columns), 1));
}
SplitCols* SplitCols::clone() const {
    return create(getDuration(), static_cast<unsigned>(columns()));
}
// The same split turned by a quarter: even columns go up and odd ones down by the grid height.
void SplitCols::apply(GridMesh& grid, float t) {
    const float height = grid.area().height;
    forEachTile(grid, [&](int x, int, const Tile& o) {
        return moved(o, Vec2(0, (x % 2 == 0 ? 1.0f : -1.0f) * height * t));
    });
}

}  // namespace engine
