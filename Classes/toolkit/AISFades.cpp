/*
 * Thin factories that pass the duration, and for AISFadeTo the opacity, straight to the engine's
 * fade actions.
 */
#include "toolkit/AISFades.h"

engine::FadeIn* AISFadeIn::applyFade(float d) {
    return engine::FadeIn::create(d);
}

engine::FadeOut* AISFadeOut::applyFade(float d) {
    return engine::FadeOut::create(d);
}

engine::FadeTo* AISFadeTo::applyFade(float d, std::uint8_t opacity) {
    return engine::FadeTo::create(d, opacity);
}
