/*
 * Stateless structs, one per grid effect, whose static applyEffect returns the matching engine
 * action, ready to be run on a node. The duration d comes first throughout, then the grid size
 * where the effect has one, then the effect's own settings. The flips and the splits are the
 * exceptions that take no columns and rows pair.
 */
#pragma once
// The engine's grid actions, for nodes that draw through a grid (engine::NodeGrid). The grid
// size comes as two integers, columns then rows.

#include <engine/actions/GridActions.h>

struct AISShaky3D {
    static engine::Shaky3D* applyEffect(float d, int columns, int rows, int range, bool shakeZ);
};

struct AISWaves3D {
    static engine::Waves3D* applyEffect(float d, int columns, int rows, unsigned waves, float amplitude);
};

// The flips take only a duration, so a caller has no grid size to choose.
struct AISFlipX3D {
    static engine::FlipX3D* applyEffect(float d);
};

struct AISFlipY3D {
    static engine::FlipY3D* applyEffect(float d);
};

// position and radius place the ripple; waves and amplitude shape it.
struct AISRipple3D {
    static engine::Ripple3D* applyEffect(float d, int columns, int rows, engine::Vec2 position, float radius,
                                         unsigned waves, float amplitude);
};

struct AISLiquid {
    static engine::Liquid* applyEffect(float d, int columns, int rows, unsigned waves, float amplitude);
};

struct AISWaves {
    static engine::Waves* applyEffect(float d, int columns, int rows, unsigned waves, float amplitude,
                                      bool horizontal, bool vertical);
};

struct AISTwirl {
    static engine::Twirl* applyEffect(float d, int columns, int rows, engine::Vec2 position, unsigned twirls,
                                      float amplitude);
};

// The tile variant takes the same arguments as AISShaky3D, so a scene can switch between them by
// changing the struct's name, though the returned pointer type differs.
struct AISShakyTiles3D {
    static engine::ShakyTiles3D* applyEffect(float d, int columns, int rows, int range, bool shakeZ);
};

struct AISShatteredTiles3D {
    static engine::ShatteredTiles3D* applyEffect(float d, int columns, int rows, int range, bool shatterZ);
};

// seed is a required argument, as it is for AISTurnOffTiles: there is no default.
struct AISShuffleTiles {
    static engine::ShuffleTiles* applyEffect(float d, int columns, int rows, unsigned seed);
};

struct AISFadeOutTRTiles {
    static engine::FadeOutTRTiles* applyEffect(float d, int columns, int rows);
};

struct AISFadeOutBLTiles {
    static engine::FadeOutBLTiles* applyEffect(float d, int columns, int rows);
};

struct AISFadeOutUpTiles {
    static engine::FadeOutUpTiles* applyEffect(float d, int columns, int rows);
};

struct AISFadeOutDownTiles {
    static engine::FadeOutDownTiles* applyEffect(float d, int columns, int rows);
};

struct AISTurnOffTiles {
    static engine::TurnOffTiles* applyEffect(float d, int columns, int rows, unsigned seed);
};

struct AISWavesTiles3D {
    static engine::WavesTiles3D* applyEffect(float d, int columns, int rows, unsigned waves, float amplitude);
};

struct AISJumpTiles3D {
    static engine::JumpTiles3D* applyEffect(float d, int columns, int rows, unsigned jumps, float amplitude);
};

// Takes a row count only, while AISSplitCols takes a column count only; both are unsigned, so a
// negative int would turn into a huge count.
struct AISSplitRows {
    static engine::SplitRows* applyEffect(float d, unsigned rows);
};

struct AISSplitCols {
    static engine::SplitCols* applyEffect(float d, unsigned columns);
};

struct AISLens3D {
    static engine::Lens3D* applyEffect(float d, int columns, int rows, engine::Vec2 position, float radius);
};
