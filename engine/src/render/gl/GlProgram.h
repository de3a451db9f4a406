#pragma once
// The one shader program the GL renderer draws with, and where its inputs are.

#include <engine/render/GlRenderer.h>

#include <GLES2/gl2.h>

#include <optional>
#include <string>

namespace engine {

struct GlProgram {
    // Fixed attribute slots, bound before linking.
    static constexpr GLuint kPosition = 0, kTexCoord = 1, kColor = 2;
    GLuint program = 0;
    GLint toClip = -1;  // vec4: scale x, scale y, offset x, offset y from target pixels to clip space
    GLint texture = -1;
};

// Compiles and links the sources in the current context; on failure every object made is deleted
// again and why holds the compiler's first complaint.
std::optional<GlProgram> buildGlProgram(const GlShaderSources& sources, std::string& why);

}  // namespace engine
