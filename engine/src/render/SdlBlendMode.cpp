/*
 * Maps the engine's blend modes to SDL's; whatever is neither Add nor Modulate ends up as ordinary
 * alpha blending.
 */
#include <engine/render/SdlBlendMode.h>

namespace engine {

SDL_BlendMode toSdlBlendMode(BlendMode mode) {
    switch (mode) {
        case BlendMode::Add:
            return SDL_BLENDMODE_ADD;
        case BlendMode::Modulate:
            return SDL_BLENDMODE_MOD;
        case BlendMode::Blend:
            break;
    }
    return SDL_BLENDMODE_BLEND;
}

}  // namespace engine
