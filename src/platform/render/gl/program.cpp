/*
 * Builds shader programs and sets their uniforms. The constructor puts the shared prelude and
 * HandOver in front of the given vertex shader, pairs it with the one fragment shader, and throws
 * if they don't link. The same sources serve both variants, chosen by the TEXTURED define. After
 * Use, Set finds a uniform through Locate, which asks the driver once for each name.
 */
#include "platform/render/gl/program.h"

#include <GLES3/gl3.h>

#include "platform/base/fault.h"

namespace ostrela {
namespace {

// Taking the colour out is linear, so doing it to each surface equals doing it to the finished picture.
constexpr std::string_view kPrelude = R"(
precision highp float;
uniform float saturation;
vec4 Saturated(vec4 color) {
    return vec4(mix(vec3(dot(color.rgb, vec3(0.3, 0.59, 0.11))), color.rgb, saturation), color.a);
}
)";

// Without a texture the whole colour is known at the corners, so it is saturated there and merely
// interpolated. With one, that waits for the texel, whose alpha also scales the glow.
constexpr std::string_view kHandOver = R"(
out vec4 tone;
#ifdef TEXTURED
out vec2 place;
out vec3 glow;
void HandOver(vec4 surface, vec3 added, vec2 uv) {
    tone = surface;
    glow = added;
    place = uv;
}
#else
void HandOver(vec4 surface, vec3 added, vec2 uv) { tone = Saturated(surface + vec4(added, 0.0)); }
#endif
)";

// Kept as small as it can be, since without a GPU the pixels are where the time goes.
constexpr std::string_view kFragmentShader = R"(
in vec4 tone;
out vec4 pixel;
#ifdef TEXTURED
in vec2 place;
in vec3 glow;
uniform sampler2D picture;
void main() {
    vec4 texel = texture(picture, place);
    pixel = Saturated(texel * tone + vec4(glow * texel.a, 0.0));
}
#else
void main() { pixel = tone; }
#endif
)";

void Attach(GLuint program, GLenum kind, std::string_view body, bool isTextured) {
    const std::string source =
        fmt::format("#version 300 es\n{}{}{}", isTextured ? "#define TEXTURED" : "", kPrelude, body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // This only marks the shader, and GL keeps it for as long as the program holds it.
    glDeleteShader(shader);
}

}  // namespace

Program::Program(std::string_view vertexShader, bool isTextured) : _id(glCreateProgram()) {
    Attach(_id, GL_VERTEX_SHADER, fmt::format("{}{}", kHandOver, vertexShader), isTextured);
    Attach(_id, GL_FRAGMENT_SHADER, kFragmentShader, isTextured);
    // A shader that failed to compile makes linking fail, so one check covers both.
    glLinkProgram(_id);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(_id, GL_LINK_STATUS, &isLinked);
    if (isLinked) return;
    char reason[1024] = "";
    glGetProgramInfoLog(_id, sizeof reason, nullptr, reason);
    throw Fault("the graphics driver refused a shader: {}", reason);
}

Program::~Program() {
    glDeleteProgram(_id);
}

void Program::Use() const {
    glUseProgram(_id);
}

int Program::Locate(std::string_view name) {
    const auto [entry, isNew] = _locations.try_emplace(name);
    // The map keeps only a view of the name, hence the need for literals. An unknown uniform
    // yields -1, which is cached too and which GL ignores when it is set.
    if (isNew) entry->second = glGetUniformLocation(_id, std::string(name).c_str());
    return entry->second;
}

void Program::Set(std::string_view name, float value) {
    glUniform1f(Locate(name), value);
}

void Program::Set(std::string_view name, Vec2 value) {
    glUniform2fv(Locate(name), 1, &value.x);
}

void Program::Set(std::string_view name, Vec3 value) {
    glUniform3fv(Locate(name), 1, &value.x);
}

void Program::Set(std::string_view name, Vec4 value) {
    glUniform4fv(Locate(name), 1, &value.x);
}

void Program::Set(std::string_view name, const Mat4& value) {
    glUniformMatrix4fv(Locate(name), 1, GL_FALSE, &value[0].x);
}

}  // namespace ostrela
