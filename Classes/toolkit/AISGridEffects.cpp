/*
 * Builds the engine's grid actions for the scenes: an applyEffect forwards its duration and
 * settings to the engine's create of the same effect and returns that pointer as it comes. Where
 * an effect takes a grid, its two integer counts first go through gridOf, which makes the Size the
 * engine expects. Nothing is stored between calls, so they can be made in any order, and settings
 * reach the engine unclamped.
 */
#include "toolkit/AISGridEffects.h"

namespace {
// Columns become the width and rows the height, so gridOf(15, 10) is a Size 15 wide and 10 high.
// Swapped counts still compile and turn the grid on its side.
engine::Size gridOf(int columns, int rows) {
    return engine::Size(static_cast<float>(columns), static_cast<float>(rows));
}
}  // namespace

// An int and a bool convert to each other silently, so the order of the last two arguments
// matters: (true, 4) would arrive as range 1 with shakeZ true.
engine::Shaky3D* AISShaky3D::applyEffect(float d, int columns, int rows, int range, bool shakeZ) {
    return engine::Shaky3D::create(d, gridOf(columns, rows), range, shakeZ);
}

// Keep the count before the amplitude: swapped, an amplitude of 0.5 would be cut to 0 waves, as
// unsigned drops the fraction.
engine::Waves3D* AISWaves3D::applyEffect(float d, int columns, int rows, unsigned waves, float amplitude) {
    return engine::Waves3D::create(d, gridOf(columns, rows), waves, amplitude);
}

engine::FlipX3D* AISFlipX3D::applyEffect(float d) {
    return engine::FlipX3D::create(d);
}

engine::FlipY3D* AISFlipY3D::applyEffect(float d) {
    return engine::FlipY3D::create(d);
}

// The radius follows the position and comes before the wave count, the order that the engine's
// create takes too.
engine::Ripple3D* AISRipple3D::applyEffect(float d, int columns, int rows, engine::Vec2 position,
                                           float radius, unsigned waves, float amplitude) {
    return engine::Ripple3D::create(d, gridOf(columns, rows), position, radius, waves, amplitude);
}

engine::Liquid* AISLiquid::applyEffect(float d, int columns, int rows, unsigned waves, float amplitude) {
    return engine::Liquid::create(d, gridOf(columns, rows), waves, amplitude);
}

// The two direction flags are independent and passed on as given, so the engine also receives the
// case where both are false.
engine::Waves* AISWaves::applyEffect(float d, int columns, int rows, unsigned waves, float amplitude,
                                     bool horizontal, bool vertical) {
    return engine::Waves::create(d, gridOf(columns, rows), waves, amplitude, horizontal, vertical);
}

engine::Twirl* AISTwirl::applyEffect(float d, int columns, int rows, engine::Vec2 position, unsigned twirls,
                                     float amplitude) {
    return engine::Twirl::create(d, gridOf(columns, rows), position, twirls, amplitude);
}

engine::ShakyTiles3D* AISShakyTiles3D::applyEffect(float d, int columns, int rows, int range, bool shakeZ) {
    return engine::ShakyTiles3D::create(d, gridOf(columns, rows), range, shakeZ);
}

engine::ShatteredTiles3D* AISShatteredTiles3D::applyEffect(float d, int columns, int rows, int range,
                                                           bool shatterZ) {
    return engine::ShatteredTiles3D::create(d, gridOf(columns, rows), range, shatterZ);
}

// The seed comes from the caller; no random number is drawn here.
engine::ShuffleTiles* AISShuffleTiles::applyEffect(float d, int columns, int rows, unsigned seed) {
    return engine::ShuffleTiles::create(d, gridOf(columns, rows), seed);
}

engine::FadeOutTRTiles* AISFadeOutTRTiles::applyEffect(float d, int columns, int rows) {
    return engine::FadeOutTRTiles::create(d, gridOf(columns, rows));
}

engine::FadeOutBLTiles* AISFadeOutBLTiles::applyEffect(float d, int columns, int rows) {
    return engine::FadeOutBLTiles::create(d, gridOf(columns, rows));
}

engine::FadeOutUpTiles* AISFadeOutUpTiles::applyEffect(float d, int columns, int rows) {
    return engine::FadeOutUpTiles::create(d, gridOf(columns, rows));
}

engine::FadeOutDownTiles* AISFadeOutDownTiles::applyEffect(float d, int columns, int rows) {
    return engine::FadeOutDownTiles::create(d, gridOf(columns, rows));
}

engine::TurnOffTiles* AISTurnOffTiles::applyEffect(float d, int columns, int rows, unsigned seed) {
    return engine::TurnOffTiles::create(d, gridOf(columns, rows), seed);
}

engine::WavesTiles3D* AISWavesTiles3D::applyEffect(float d, int columns, int rows, unsigned waves,
                                                   float amplitude) {
    return engine::WavesTiles3D::create(d, gridOf(columns, rows), waves, amplitude);
}

engine::JumpTiles3D* AISJumpTiles3D::applyEffect(float d, int columns, int rows, unsigned jumps,
                                                 float amplitude) {
    return engine::JumpTiles3D::create(d, gridOf(columns, rows), jumps, amplitude);
}

// The split effects need one count instead of a grid, so it goes on as unsigned without gridOf.
engine::SplitRows* AISSplitRows::applyEffect(float d, unsigned rows) {
    return engine::SplitRows::create(d, rows);
}

engine::SplitCols* AISSplitCols::applyEffect(float d, unsigned columns) {
    return engine::SplitCols::create(d, columns);
}

engine::Lens3D* AISLens3D::applyEffect(float d, int columns, int rows, engine::Vec2 position, float radius) {
    return engine::Lens3D::create(d, gridOf(columns, rows), position, radius);
}
