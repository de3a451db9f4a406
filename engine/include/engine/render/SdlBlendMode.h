#pragma once
// The engine's blend modes as the fixed modes every SDL renderer (the software one included)
// supports.

#include <engine/render/BlendMode.h>

#include <SDL_blendmode.h>

namespace engine {

SDL_BlendMode toSdlBlendMode(BlendMode mode);
inline SDL_BlendMode toSdlBlendMode(const BlendFunc& blend) {
    return toSdlBlendMode(blendModeOf(blend));
}

}  // namespace engine
