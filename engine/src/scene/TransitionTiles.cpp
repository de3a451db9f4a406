/*
 * Draws the incoming scene whole and, over it, a picture of the outgoing one cut into a grid whose
 * tiles shrink, slide away or vanish as progress runs from 0 to 1. The constructor fixes the grid
 * for the effect. On each draw the picture is captured afresh and placementOf is asked about every
 * tile; its answer depends on the tile and the progress alone, so no animation state is carried
 * between draws.
 */
#include "TransitionFamilies.h"
#include "TransitionSnapshot.h"

#include <engine/services/RandomSource.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace engine::transitions {

namespace {

// Where one tile of the outgoing picture is at progress t: moved by offset, scaled about its centre.
struct TilePlacement {
    Vec2 offset;
    float scale = 1;
};

// The outgoing scene, captured as a picture cut into tiles, comes apart over the incoming scene.
class TileTransition final : public TransitionScene {
public:
    explicit TileTransition(TransitionEffect effect) : effect_(effect) {
        switch (effect) {
            case TransitionEffect::FadeRowsDownwards:
            case TransitionEffect::FadeRowsUpwards:
                columns_ = 1, rows_ = 12;
                break;
            case TransitionEffect::SplitColumns:
                columns_ = 3, rows_ = 1;
                break;
            case TransitionEffect::SplitRows:
                columns_ = 1, rows_ = 3;
                break;
            // The diagonal fades and TurnOffTiles share this grid of 192 tiles.
            default:
                columns_ = 12, rows_ = 16;
                break;
        }
        if (effect == TransitionEffect::TurnOffTiles) {
            // A fixed seed: the same tiles go out in the same order every run.
            RandomSource random(0x7117);
            order_.resize(static_cast<std::size_t>(columns_ * rows_));
            std::iota(order_.begin(), order_.end(), 0);
            // A Fisher-Yates shuffle, from the last place down. The bound i + 1 lets a tile stay
            // where it is. The list holds 192 entries here, so size() - 1 cannot wrap around.
            for (std::size_t i = order_.size() - 1; i > 0; --i)
                std::swap(order_[i], order_[random.below(static_cast<std::uint32_t>(i + 1))]);
            // The inverse of order_, so that placementOf finds a tile's turn without a search: if
            // order_[5] is 40, rankOf_[40] is 5.
            rankOf_.resize(order_.size());
            for (std::size_t rank = 0; rank < order_.size(); ++rank)
                rankOf_[static_cast<std::size_t>(order_[rank])] = static_cast<int>(rank);
        }
    }

private:
    TilePlacement placementOf(int x, int y, float t) const {
        // The tile's centre as a fraction of the window, strictly between 0 and 1: with 12 rows,
        // row 0 gives about 0.04 and row 11 about 0.96.
        const float across = (static_cast<float>(x) + 0.5f) / static_cast<float>(columns_);
        const float up = (static_cast<float>(y) + 0.5f) / static_cast<float>(rows_);
        const Size window = windowSize();
        // A fading tile shrinks over half the duration, from when the wave (0 at its start, 1 at
        // the far end) reaches it.
        auto shrinkFrom = [t](float distance) {
            // A tile at distance 0.5 keeps its full size until t = 0.25, is at half size at t =
            // 0.5 and is gone at t = 0.75. The test for t >= 1 makes the end exact whatever the
            // rounding.
            return t >= 1 ? 0.0f : std::clamp(1 - (2 * t - distance), 0.0f, 1.0f);
        };
        switch (effect_) {
            case TransitionEffect::FadeTilesFromBottomLeft:
                // Averaging the two fractions keeps the distance within 0 to 1 and makes the wave
                // front a diagonal.
                return {{}, shrinkFrom((across + up) / 2)};
            case TransitionEffect::FadeTilesFromTopRight:
                return {{}, shrinkFrom(1 - (across + up) / 2)};
            case TransitionEffect::FadeRowsDownwards:
                return {{}, shrinkFrom(1 - up)};
            case TransitionEffect::FadeRowsUpwards:
                return {{}, shrinkFrom(up)};
            case TransitionEffect::SplitColumns:
                // Even columns go up and odd ones down, so of the three the outer two part from
                // the middle one. At t = 1 each has moved by a full window height and is out of
                // view.
                return {Vec2(0, (x % 2 == 0 ? 1.0f : -1.0f) * window.height * t), 1};
            case TransitionEffect::SplitRows:
                return {Vec2((y % 2 == 0 ? 1.0f : -1.0f) * window.width * t, 0), 1};
            case TransitionEffect::TurnOffTiles: {
                const auto count = static_cast<float>(order_.size());
                // The number of tiles already out: at t = 0.5 it is 96, so ranks 0 to 95 are
                // hidden. At t = 1 it is 192, which hides them all.
                const int off = static_cast<int>(std::floor(t * count));
                return {{}, rankOf_[static_cast<std::size_t>(y * columns_ + x)] < off ? 0.0f : 1.0f};
            }
            default:
                return {};
        }
    }

    void drawEffect(Renderer& renderer, const AffineTransform& world, float opacity, float t) override {
        drawScene(getInScene(), renderer, world, AffineTransform::identity(), opacity);
        // If no picture can be made, the incoming scene drawn above stands alone for this draw.
        if (!snapshot_.capture(getOutScene(), windowSize(), renderer)) return;
        const Size window = windowSize();
        const float tileW = window.width / static_cast<float>(columns_);
        const float tileH = window.height / static_cast<float>(rows_);
        for (int y = 0; y < rows_; ++y)
            for (int x = 0; x < columns_; ++x) {
                const TilePlacement p = placementOf(x, y, t);
                if (p.scale <= 0) continue;
                const Rect tile(static_cast<float>(x) * tileW, static_cast<float>(y) * tileH, tileW, tileH);
                // The rightmost transform acts first: the tile's centre goes to the origin, is
                // scaled there, then returns to its place plus the offset. Without the first step
                // the tile would shrink towards the window's corner.
                const AffineTransform placement =
                    AffineTransform::translation(tile.midX() + p.offset.x, tile.midY() + p.offset.y)
                        .concat(AffineTransform::scaling(p.scale, p.scale))
                        .concat(AffineTransform::translation(-tile.midX(), -tile.midY()));
                snapshot_.drawRegion(renderer, tile, world, placement, opacity);
            }
    }

    TransitionEffect effect_;
    // Set once in the constructor; rankOf_ is sized and indexed by these two, so they must not
    // change afterwards.
    int columns_ = 1;
    int rows_ = 1;
    std::vector<int> order_;   // turn-off order: tile indices
    std::vector<int> rankOf_;  // tile index -> its place in that order
    TransitionSnapshot snapshot_;
};

}  // namespace

// Null means the effect belongs to another family, and TransitionScene::create then tries the next
// maker. The caller gets the object's first reference and still has to call init.
TransitionScene* newTileTransition(TransitionEffect effect) {
    switch (effect) {
        case TransitionEffect::FadeTilesFromBottomLeft:
        case TransitionEffect::FadeRowsDownwards:
        case TransitionEffect::FadeTilesFromTopRight:
        case TransitionEffect::FadeRowsUpwards:
        case TransitionEffect::SplitColumns:
        case TransitionEffect::SplitRows:
        case TransitionEffect::TurnOffTiles:
            return new TileTransition(effect);
        default:
            return nullptr;
    }
}

}  // namespace engine::transitions
