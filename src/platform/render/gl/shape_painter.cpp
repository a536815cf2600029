/*
 * Draws stretches of a loaded set of triangles: BeginView sets the camera's values in both
 * programs, Load fills the buffers, and Draw may then be called many times on them.
 */
#include "platform/render/gl/shape_painter.h"

#include <GLES3/gl3.h>

#include "platform/render/camera.h"
#include "platform/render/gl/texture_cache.h"
#include "platform/render/gl/view.h"

namespace ostrela {
namespace {

// GL fills the missing fourth component of position with 1, so three floats are enough.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform mat4 toClip;

void main() {
    gl_Position = toClip * position;
    HandOver(color, vec3(0.0), uv);
}
)";

}  // namespace

ShapePainter::ShapePainter(TextureCache& textures, DrawStats& stats)
    : _textures(textures), _stats(stats), _plain(kVertexShader, false), _textured(kVertexShader, true) {}

void ShapePainter::BeginView(const View& view) {
    for (Program* program : {&_plain, &_textured}) {
        program->Use();
        program->Set("toClip", view.worldToClip);
        program->Set("saturation", view.camera.saturation());
    }
}

void ShapePainter::Load(std::span<const DrawVertex> vertices, std::span<const uint32_t> indices) {
    _vertices.Fill(vertices, true);
    _indices.Fill(indices, true);
}

// The paint's blend isn't read here, since the colours carry it in their alpha.
void ShapePainter::Draw(const Paint& paint, uint32_t firstIndex, uint32_t indexCount) {
    (paint.texture ? _textured : _plain).Use();
    if (paint.texture) _textures.Bind(*paint.texture, paint.textureScale, TextureCache::Edge::Clamp);
    (paint.isDepthTested ? glEnable : glDisable)(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    // Other painters may have bound their own buffers since Load, so both are bound again before
    // the layout is set.
    _vertices.Bind();
    _indices.Bind();
    SetVertexLayout({3, 2, 4});
    DrawTriangles(firstIndex, indexCount, _stats);
}

}  // namespace ostrela
