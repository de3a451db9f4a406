/*
 * Compiles a vertex and a fragment source into shader objects, attaches both to a program, fixes
 * the attribute slots and links. A failed compile or link frees the objects made so far, puts a
 * one-line reason in why and returns an empty optional. The standard sources at the end declare
 * the same attribute and uniform names that the build binds and looks up, so the two must change
 * together.
 */
#include "GlProgram.h"

#include <vector>

namespace engine {

namespace {

// The first line of a compiler or linker log: enough to say what went wrong on one log line.
std::string firstLine(std::string text) {
    const std::size_t end = text.find_first_of("\r\n");
    if (end != std::string::npos) text.resize(end);
    return text.empty() ? "no reason given" : text;
}

template <class GetLength, class GetLog>
std::string infoLog(GLuint object, GetLength getLength, GetLog getLog) {
    // GL counts the closing zero in this length, so 0 and 1 both mean an empty log, which
    // firstLine turns into "no reason given".
    GLint length = 0;
    getLength(object, GL_INFO_LOG_LENGTH, &length);
    if (length <= 1) return {};
    std::vector<char> text(static_cast<std::size_t>(length));
    getLog(object, length, nullptr, text.data());
    return std::string(text.data());
}

GLuint compile(GLenum kind, const std::string& source, std::string& why) {
    const GLuint shader = glCreateShader(kind);
    if (shader == 0) {
        why = "no shader object";
        return 0;
    }
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    // The log belongs to the shader object, so it is read before the object is deleted.
    why = std::string(kind == GL_VERTEX_SHADER ? "vertex" : "fragment") +
          " shader: " + firstLine(infoLog(shader, glGetShaderiv, glGetShaderInfoLog));
    glDeleteShader(shader);
    return 0;
}

}  // namespace

std::optional<GlProgram> buildGlProgram(const GlShaderSources& sources, std::string& why) {
    const GLuint vertex = compile(GL_VERTEX_SHADER, sources.vertex, why);
    if (!vertex) return std::nullopt;
    const GLuint fragment = compile(GL_FRAGMENT_SHADER, sources.fragment, why);
    if (!fragment) {
        glDeleteShader(vertex);
        return std::nullopt;
    }
    GlProgram built;
    built.program = glCreateProgram();
    glAttachShader(built.program, vertex);
    glAttachShader(built.program, fragment);
    // Slot bindings take effect only when the program is linked, so they must come before
    // glLinkProgram; GlState enables these same slots and GlRenderer::flush points them at its
    // vertices.
    glBindAttribLocation(built.program, GlProgram::kPosition, "a_position");
    glBindAttribLocation(built.program, GlProgram::kTexCoord, "a_texCoord");
    glBindAttribLocation(built.program, GlProgram::kColor, "a_color");
    glLinkProgram(built.program);
    // The program keeps what it needs; the shader objects go once it is linked.
    glDetachShader(built.program, vertex);
    glDetachShader(built.program, fragment);
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(built.program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        why = "link: " + firstLine(infoLog(built.program, glGetProgramiv, glGetProgramInfoLog));
        glDeleteProgram(built.program);
        return std::nullopt;
    }
    built.toClip = glGetUniformLocation(built.program, "u_toClip");
    built.texture = glGetUniformLocation(built.program, "u_texture");
    return built;
}

GlShaderSources GlShaderSources::standard() {
    // On an 800 x 600 screen u_toClip is (0.0025, -0.00333, -1, 1), so pixel (400, 300) lands on
    // (0, 0), the middle of clip space.
    return {R"(#version 100
attribute vec2 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform vec4 u_toClip;
varying vec2 v_texCoord;
varying vec4 v_color;
void main() {
    gl_Position = vec4(a_position * u_toClip.xy + u_toClip.zw, 0.0, 1.0);
    v_texCoord = a_texCoord;
    v_color = a_color;
}
)",
            R"(#version 100
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec4 v_color;
void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;
}
)"};
}

}  // namespace engine
