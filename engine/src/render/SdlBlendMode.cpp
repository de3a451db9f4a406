#include <engine/render/SdlBlendMode.h>

namespace engine {

SDL_BlendMode toSdlBlendMode(const BlendFunc& blend) {
    using F = BlendFactor;
    if (blend.dst == F::One && (blend.src == F::SrcAlpha || blend.src == F::One)) return SDL_BLENDMODE_ADD;
    if (blend.src == F::DstColor && blend.dst == F::Zero) return SDL_BLENDMODE_MOD;
    // Premultiplied (One, OneMinusSrcAlpha) included: our textures hold straight alpha.
    return SDL_BLENDMODE_BLEND;
}

}  // namespace engine
