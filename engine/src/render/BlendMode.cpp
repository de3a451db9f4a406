/*
 * Reduces a pair of source and destination factors to one of three modes; unmatched pairs become
 * Blend.
 */
#include <engine/render/BlendMode.h>

namespace engine {

BlendMode blendModeOf(const BlendFunc& blend) {
    using F = BlendFactor;
    if (blend.dst == F::One && (blend.src == F::SrcAlpha || blend.src == F::One)) return BlendMode::Add;
    if (blend.src == F::DstColor && blend.dst == F::Zero) return BlendMode::Modulate;
    return BlendMode::Blend;
}

}  // namespace engine
