#pragma once
// Maps the engine's blend factors onto the fixed modes every SDL renderer (the software one
// included) supports; factors it cannot express fall back to ordinary alpha blending.

#include <engine/render/Renderer.h>

#include <SDL_blendmode.h>

namespace engine {

SDL_BlendMode toSdlBlendMode(const BlendFunc& blend);

}  // namespace engine
