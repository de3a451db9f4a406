/*
 * Translates OpenGL blend constants, as numbers, into BlendFactor values; a number it does not
 * know yields the caller's fallback instead of an error.
 */
#include <engine/resources/ParticleConfig.h>

namespace engine {

BlendFactor blendFactorFromGL(long value, BlendFactor fallback) {
    switch (value) {
        case 0:
            return BlendFactor::Zero;
        case 1:
            return BlendFactor::One;
        // OpenGL numbers the factors from here on without a gap, 0x0300 (768) to 0x0307 (775).
        case 768:
            return BlendFactor::SrcColor;
        case 769:
            return BlendFactor::OneMinusSrcColor;
        case 770:
            return BlendFactor::SrcAlpha;
        case 771:
            return BlendFactor::OneMinusSrcAlpha;
        case 772:
            return BlendFactor::DstAlpha;
        case 773:
            return BlendFactor::OneMinusDstAlpha;
        case 774:
            return BlendFactor::DstColor;
        case 775:
            return BlendFactor::OneMinusDstColor;
        default:
            return fallback;
    }
}

}  // namespace engine
