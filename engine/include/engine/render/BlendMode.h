#pragma once
// The blending both renderers apply, so they draw the same picture: every blend function falls
// into one of three modes over straight-alpha pixels. Factors outside them fall back to ordinary
// alpha blending; the premultiplied function is ordinary blending too, since our textures hold
// straight alpha.
//   Blend:    rgb = src.rgb * src.a + dst.rgb * (1 - src.a),  a = src.a + dst.a * (1 - src.a)
//   Add:      rgb = src.rgb * src.a + dst.rgb,                 a = dst.a
//   Modulate: rgb = src.rgb * dst.rgb,                         a = dst.a

#include <engine/render/Renderer.h>

namespace engine {

enum class BlendMode { Blend, Add, Modulate };

BlendMode blendModeOf(const BlendFunc& blend);

// A fully transparent colour leaves the target as it was under these modes.
inline bool drawsNothing(Color4B color, BlendMode mode) {
    return color.a == 0 && (mode == BlendMode::Blend || mode == BlendMode::Add);
}

}  // namespace engine
