#pragma once
// Actions that deform the grid of a NodeGrid. Each lasts a duration over a grid of
// gridSize.width columns by gridSize.height rows, set up on the target when the action starts; the
// last picture stays on the node until NodeGrid::removeGrid().
//
// The "3D" effects move vertices in x and y only: depth becomes a vertical or sideways
// displacement, so each still shows on a flat screen. Wave-like effects swell in and die away over
// the duration, so they start and end on the undeformed picture. Random effects draw from a
// generator of their own, reseeded at every start, so a run repeats exactly.

#include <engine/actions/ActionInterval.h>
#include <engine/base/Geometry.h>
#include <engine/services/RandomSource.h>

#include <cstdint>
#include <vector>

namespace engine {

class GridMesh;
class NodeGrid;

class GridAction : public ActionInterval {
public:
    static constexpr std::uint64_t kDefaultSeed = 0x5eed;

    Size getGridSize() const { return gridSize_; }
    void setSeed(std::uint64_t seed) { seed_ = seed; }
    // The target must be a NodeGrid; on any other node the action runs its time and changes nothing.
    void startWithTarget(Node* target) override;
    void update(float t) final;

protected:
    bool initWithDuration(float duration, Size gridSize);
    virtual bool isTiled() const = 0;
    virtual void apply(GridMesh& grid, float t) = 0;
    int columns() const;
    int rows() const;
    RandomSource& random() { return random_; }
    // Uniform in [-range, range].
    float spread(float range);
    std::uint64_t seed() const { return seed_; }

private:
    Size gridSize_;
    std::uint64_t seed_ = kDefaultSeed;
    RandomSource random_;
    bool hasGrid_ = false;
    std::uint64_t gridSerial_ = 0;  // of the target's grid this action set up
};

// --- smooth grids

class Shaky3D final : public GridAction {
public:
    // Every vertex jitters by up to range each frame.
    static Shaky3D* create(float duration, Size gridSize, int range, bool shakeZ);
    bool init(float duration, Size gridSize, int range, bool shakeZ);
    Shaky3D* clone() const override;

private:
    bool isTiled() const override { return false; }
    void apply(GridMesh& grid, float t) override;
    int range_ = 0;
    bool shakeZ_ = false;  // the depth jitter becomes extra vertical jitter
};

class Waves3D final : public GridAction {
public:
    // The picture rolls up and down in waves travelling along its diagonal.
    static Waves3D* create(float duration, Size gridSize, unsigned waves, float amplitude);
    bool init(float duration, Size gridSize, unsigned waves, float amplitude);
    Waves3D* clone() const override;

private:
    bool isTiled() const override { return false; }
    void apply(GridMesh& grid, float t) override;
    unsigned waves_ = 0;
    float amplitude_ = 0;
};

class FlipX3D final : public GridAction {
public:
    // Turns the picture over about its vertical centre line: the width goes through zero to mirrored.
    static FlipX3D* create(float duration);
    bool init(float duration);
    FlipX3D* clone() const override;

private:
    bool isTiled() const override { return false; }
    void apply(GridMesh& grid, float t) override;
};

class FlipY3D final : public GridAction {
public:
    // As FlipX3D about the horizontal centre line.
    static FlipY3D* create(float duration);
    bool init(float duration);
    FlipY3D* clone() const override;

private:
    bool isTiled() const override { return false; }
    void apply(GridMesh& grid, float t) override;
};

class Ripple3D final : public GridAction {
public:
    // Rings spreading from position (node space), fading out towards radius.
    static Ripple3D* create(float duration, Size gridSize, Vec2 position, float radius, unsigned waves,
                            float amplitude);
    bool init(float duration, Size gridSize, Vec2 position, float radius, unsigned waves, float amplitude);
    Ripple3D* clone() const override;

private:
    bool isTiled() const override { return false; }
    void apply(GridMesh& grid, float t) override;
    Vec2 position_;
    float radius_ = 0;
    unsigned waves_ = 0;
    float amplitude_ = 0;
};

class Liquid final : public GridAction {
public:
    // Inner vertices sway in both axes; the border stays put.
    static Liquid* create(float duration, Size gridSize, unsigned waves, float amplitude);
    bool init(float duration, Size gridSize, unsigned waves, float amplitude);
    Liquid* clone() const override;

private:
    bool isTiled() const override { return false; }
    void apply(GridMesh& grid, float t) override;
    unsigned waves_ = 0;
    float amplitude_ = 0;
};

class Waves final : public GridAction {
public:
    // horizontal: rows bend up and down; vertical: columns bend sideways.
    static Waves* create(float duration, Size gridSize, unsigned waves, float amplitude, bool horizontal,
                         bool vertical);
    bool init(float duration, Size gridSize, unsigned waves, float amplitude, bool horizontal, bool vertical);
    Waves* clone() const override;

private:
    bool isTiled() const override { return false; }
    void apply(GridMesh& grid, float t) override;
    unsigned waves_ = 0;
    float amplitude_ = 0;
    bool horizontal_ = false;
    bool vertical_ = false;
};

class Twirl final : public GridAction {
public:
    // Swirls the picture about position; the turn is strongest at the centre and swings back and
    // forth twirls times.
    static Twirl* create(float duration, Size gridSize, Vec2 position, unsigned twirls, float amplitude);
    bool init(float duration, Size gridSize, Vec2 position, unsigned twirls, float amplitude);
    Twirl* clone() const override;

private:
    bool isTiled() const override { return false; }
    void apply(GridMesh& grid, float t) override;
    Vec2 position_;
    unsigned twirls_ = 0;
    float amplitude_ = 0;
};

class Lens3D final : public GridAction {
public:
    // A magnifying lens at position: inside radius the picture swells, by lensEffect (0 none) once
    // the lens has settled, which takes the whole duration.
    static Lens3D* create(float duration, Size gridSize, Vec2 position, float radius);
    bool init(float duration, Size gridSize, Vec2 position, float radius);
    Lens3D* clone() const override;
    void setLensEffect(float effect) { lensEffect_ = effect; }
    float getLensEffect() const { return lensEffect_; }

private:
    bool isTiled() const override { return false; }
    void apply(GridMesh& grid, float t) override;
    Vec2 position_;
    float radius_ = 0;
    float lensEffect_ = 0.7f;
};

// --- tiled grids

class ShakyTiles3D final : public GridAction {
public:
    // Every tile corner jitters by up to range each frame.
    static ShakyTiles3D* create(float duration, Size gridSize, int range, bool shakeZ);
    bool init(float duration, Size gridSize, int range, bool shakeZ);
    ShakyTiles3D* clone() const override;

private:
    bool isTiled() const override { return true; }
    void apply(GridMesh& grid, float t) override;
    int range_ = 0;
    bool shakeZ_ = false;
};

class ShatteredTiles3D final : public GridAction {
public:
    // At the first frame every tile corner jumps by up to range, and stays there.
    static ShatteredTiles3D* create(float duration, Size gridSize, int range, bool shatterZ);
    bool init(float duration, Size gridSize, int range, bool shatterZ);
    ShatteredTiles3D* clone() const override;
    void startWithTarget(Node* target) override;

private:
    bool isTiled() const override { return true; }
    void apply(GridMesh& grid, float t) override;
    int range_ = 0;
    bool shatterZ_ = false;
    bool shattered_ = false;
};

class ShuffleTiles final : public GridAction {
public:
    // Tiles glide to the places of a seeded shuffle.
    static ShuffleTiles* create(float duration, Size gridSize, unsigned seed);
    bool init(float duration, Size gridSize, unsigned seed);
    ShuffleTiles* clone() const override;
    void startWithTarget(Node* target) override;

private:
    bool isTiled() const override { return true; }
    void apply(GridMesh& grid, float t) override;
    std::vector<int> destination_;  // tile index -> index of the place it moves to
};

// Tiles shrink to nothing about their centres, in a wave from one side or corner; at the end
// every tile is gone.
class FadeOutTiles : public GridAction {
public:
    enum class From { BottomLeft, TopRight, Bottom, Top };

protected:
    bool init(float duration, Size gridSize, From from);
    bool isTiled() const override { return true; }
    void apply(GridMesh& grid, float t) override;
    From from_ = From::BottomLeft;
};

class FadeOutTRTiles final : public FadeOutTiles {
public:
    // From the bottom left towards the top right.
    static FadeOutTRTiles* create(float duration, Size gridSize);
    bool init(float duration, Size gridSize) {
        return FadeOutTiles::init(duration, gridSize, From::BottomLeft);
    }
    FadeOutTRTiles* clone() const override;
};

class FadeOutBLTiles final : public FadeOutTiles {
public:
    // From the top right towards the bottom left.
    static FadeOutBLTiles* create(float duration, Size gridSize);
    bool init(float duration, Size gridSize) {
        return FadeOutTiles::init(duration, gridSize, From::TopRight);
    }
    FadeOutBLTiles* clone() const override;
};

class FadeOutUpTiles final : public FadeOutTiles {
public:
    // Row by row from the bottom up.
    static FadeOutUpTiles* create(float duration, Size gridSize);
    bool init(float duration, Size gridSize) { return FadeOutTiles::init(duration, gridSize, From::Bottom); }
    FadeOutUpTiles* clone() const override;
};

class FadeOutDownTiles final : public FadeOutTiles {
public:
    // Row by row from the top down.
    static FadeOutDownTiles* create(float duration, Size gridSize);
    bool init(float duration, Size gridSize) { return FadeOutTiles::init(duration, gridSize, From::Top); }
    FadeOutDownTiles* clone() const override;
};

class TurnOffTiles final : public GridAction {
public:
    // Tiles vanish one by one in a seeded order; at the end all are off.
    static TurnOffTiles* create(float duration, Size gridSize, unsigned seed = 0);
    bool init(float duration, Size gridSize, unsigned seed);
    TurnOffTiles* clone() const override;
    void startWithTarget(Node* target) override;

private:
    bool isTiled() const override { return true; }
    void apply(GridMesh& grid, float t) override;
    std::vector<int> order_;
};

class WavesTiles3D final : public GridAction {
public:
    // Tiles bob up and down in waves along the diagonal.
    static WavesTiles3D* create(float duration, Size gridSize, unsigned waves, float amplitude);
    bool init(float duration, Size gridSize, unsigned waves, float amplitude);
    WavesTiles3D* clone() const override;

private:
    bool isTiled() const override { return true; }
    void apply(GridMesh& grid, float t) override;
    unsigned waves_ = 0;
    float amplitude_ = 0;
};

class JumpTiles3D final : public GridAction {
public:
    // Tiles jump jumps times, neighbours in opposite phase (a chequerboard).
    static JumpTiles3D* create(float duration, Size gridSize, unsigned jumps, float amplitude);
    bool init(float duration, Size gridSize, unsigned jumps, float amplitude);
    JumpTiles3D* clone() const override;

private:
    bool isTiled() const override { return true; }
    void apply(GridMesh& grid, float t) override;
    unsigned jumps_ = 0;
    float amplitude_ = 0;
};

class SplitRows final : public GridAction {
public:
    // Rows slide out of the picture, alternately to the right and to the left.
    static SplitRows* create(float duration, unsigned rows);
    bool init(float duration, unsigned rows);
    SplitRows* clone() const override;

private:
    bool isTiled() const override { return true; }
    void apply(GridMesh& grid, float t) override;
};

class SplitCols final : public GridAction {
public:
    // Columns slide out of the picture, alternately up and down.
    static SplitCols* create(float duration, unsigned columns);
    bool init(float duration, unsigned columns);
    SplitCols* clone() const override;

private:
    bool isTiled() const override { return true; }
    void apply(GridMesh& grid, float t) override;
};

}  // namespace engine
