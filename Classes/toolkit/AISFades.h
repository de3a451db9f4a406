/*
 * Three stateless structs, each with one static applyFade returning an engine action; only
 * AISFadeTo takes an opacity.
 */
#pragma once
// Opacity actions (0 to 255) over d seconds.

#include <engine/actions/FadeActions.h>

#include <cstdint>

struct AISFadeIn {
    static engine::FadeIn* applyFade(float d);
};

struct AISFadeOut {
    static engine::FadeOut* applyFade(float d);
};

struct AISFadeTo {
    static engine::FadeTo* applyFade(float d, std::uint8_t opacity);
};
