/*
 * Draws posed, lit and fogged meshes, one part for each call. BeginFrame drops stale copies,
 * BeginView loads what a whole view shares into both programs, and Draw then adds the values of
 * the material and the mesh, sets the GL state and binds the geometry. BindGeometry keeps a copy
 * of each drawn mesh in GL buffers and refills it when the mesh's version changes. Skinned
 * vertices are posed again for each draw and go through one shared buffer.
 */
#include "platform/render/gl/mesh_painter.h"

#include <algorithm>

#include <GLES3/gl3.h>
#include <glm/common.hpp>
#include <glm/mat3x3.hpp>

#include "platform/render/camera.h"
#include "platform/render/gl/texture_cache.h"
#include "platform/render/gl/view.h"
#include "platform/render/lighting.h"
#include "platform/scene/time.h"

namespace ostrela {
namespace {

// The alpha of a vertex means two things: on an opaque mesh it says how strongly light acts, so
// 0.25 gives 0.75 + 0.25 * light, and on others it is coverage. Fog replaces the surface with its
// own colour, except on additive meshes, which fade to nothing since covers is 0. The 1e-30 keeps
// a normal of zero length from dividing by zero.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
uniform mat4 toClip, turnNormal;
uniform vec3 ambientSky, ambientEquator, ambientGround, toSun, sunColor, toLamp, lampColor, emission, fogColor;
uniform vec4 tint, fogPlane;
uniform vec2 scrolled;
// Each is 0 or 1.
uniform float isLit, isOpaque, covers;

void main() {
    gl_Position = toClip * position;
    vec3 facing = mat3(turnNormal) * normal;
    facing *= inversesqrt(max(dot(facing, facing), 1e-30));
    vec3 light = mix(ambientEquator, facing.y > 0.0 ? ambientSky : ambientGround, abs(facing.y)) +
                 sunColor * max(dot(facing, toSun), 0.0) + lampColor * max(dot(facing, toLamp), 0.0);
    light = mix(vec3(1.0), light, isLit * mix(1.0, color.a, isOpaque));

    float alpha = tint.a * mix(color.a, 1.0, isOpaque);
    float fog = clamp(dot(fogPlane, position), 0.0, 1.0);
    vec4 surface = vec4(color.rgb * tint.rgb * light * (1.0 - fog), covers) * alpha;
    vec3 added = mix(emission, fogColor * covers, fog) * alpha;
    HandOver(surface, added, uv + scrolled);
}
)";

Vec3 Rgb(Color color) {
    return {color.r, color.g, color.b};
}

// The cofactors, which keep normals square to a surface that is scaled unevenly.
glm::mat3 NormalMatrix(const Mat4& matrix) {
    const glm::mat3 axes(matrix);
    // Unlike an inverse, these need no division, so a mesh flattened to zero along one axis still
    // gets a normal. Their length is off, but the shader normalises them.
    return {glm::cross(axes[1], axes[2]), glm::cross(axes[2], axes[0]), glm::cross(axes[0], axes[1])};
}

// Its product with a point of the world is the thickness of the fog there.
Vec4 FogPlane(const View& view) {
    const Node& eye = view.camera.node();
    // With a start of 10 and an end of 30, a point 15 ahead gets (15 - 10) / 20 = 0.25. The
    // minimum keeps equal ends from dividing by zero.
    const float depth = std::max(view.lighting._fogEnd - view.lighting._fogStart, 0.01f);
    return Vec4(eye.forward(), -glm::dot(eye.forward(), eye.position()) - view.lighting._fogStart) / depth;
}

// The bones already lead to the world and Draw still applies toWorld, so a skinned mesh needs an
// identity there.
void PoseVertices(const Mesh& mesh, std::span<const Mat4> bones, std::vector<MeshVertex>& posed) {
    posed = mesh.vertices();
    for (size_t i = 0; i < posed.size(); ++i) {
        const Skin::Influence& influence = mesh.skin().influences[i];
        Mat4 pose = bones[influence.bones[0]] * influence.weights[0];
        // Stops at the first weight of 0, so the bones in use must come first.
        for (size_t rank = 1; rank < influence.bones.size() && influence.weights[rank] > 0; ++rank) {
            pose += bones[influence.bones[rank]] * influence.weights[rank];
        }
        posed[i].position = pose * Vec4(posed[i].position, 1);
        posed[i].normal = pose * Vec4(posed[i].normal, 0);
    }
}

void Switch(GLenum feature, bool isOn) {
    (isOn ? glEnable : glDisable)(feature);
}

}  // namespace

MeshPainter::MeshPainter(TextureCache& textures, DrawStats& stats)
    : _textures(textures), _stats(stats), _plain(kVertexShader, false), _textured(kVertexShader, true) {}

void MeshPainter::BeginFrame() {
    std::erase_if(_copies, [](const auto& entry) { return !entry.second.source; });
}

void MeshPainter::BeginView(const View& view) {
    const Lighting& lighting = view.lighting;
    const auto ambient = [&lighting](Color color) {
        return Rgb(lighting._ambient == Lighting::Ambient::Flat ? lighting._ambientSky : color) *
               lighting._ambientIntensity;
    };
    for (Program* program : {&_plain, &_textured}) {
        const auto setLight = [&](size_t index, std::string_view direction, std::string_view color) {
            // A light that isn't there becomes black, which also clears what the last view left in
            // the uniforms.
            const Light* light = index < view.lights.size() ? view.lights[index] : nullptr;
            program->Set(direction, light ? -light->node().forward() : kUp);
            program->Set(color, light ? Rgb(light->_color) * light->_intensity : kZero);
        };
        program->Use();
        program->Set("saturation", view.camera.saturation());
        program->Set("fogColor", Rgb(lighting._fogColor));
        program->Set("ambientSky", ambient(lighting._ambientSky));
        program->Set("ambientEquator", ambient(lighting._ambientEquator));
        program->Set("ambientGround", ambient(lighting._ambientGround));
        setLight(0, "toSun", "sunColor");
        setLight(1, "toLamp", "lampColor");
    }
}

void MeshPainter::Draw(const View& view, const DrawList::MeshDraw& draw, float opacity) {
    const Material& material = *draw.material;
    const bool isOpaque = material.blend == Blend::Opaque;
    const Color tint = material.color * draw.tint;
    const glm::mat3 turnNormal = NormalMatrix(draw.toWorld);
    // This product is the determinant, for example -1 for a scale of (-1, 1, 1). Mirroring turns
    // the cofactor normals inward and reverses the winding, so both are put right below.
    const bool isMirrored = glm::dot(turnNormal[0], Vec3(draw.toWorld[0])) < 0;
    // Worked out in doubles, with only the fraction handed on, as a float loses fine steps when
    // the time grows large. The texture repeats, so 3.75 and 0.75 look the same.
    const glm::dvec2 scrolled = glm::dvec2(material.scroll) * Time::Current().elapsed;

    Program& program = material.texture ? _textured : _plain;
    program.Use();
    program.Set("toClip", view.worldToClip * draw.toWorld);
    program.Set("turnNormal", Mat4(isMirrored ? -turnNormal : turnNormal));
    program.Set("tint", Vec4(Rgb(tint), opacity * (isOpaque ? 1 : tint.a)));
    program.Set("emission", Rgb(material.emission) * material.emissionPower + Rgb(draw.emission));
    // Multiplying by toWorld moves the plane into the mesh's own space, which is where the shader
    // has the position.
    program.Set("fogPlane", view.hasFog && material.isFogged ? FogPlane(view) * draw.toWorld : Vec4(0));
    program.Set("scrolled", Vec2(glm::fract(scrolled)));
    program.Set("isLit", material.isLit);
    program.Set("isOpaque", isOpaque);
    program.Set("covers", material.blend != Blend::Additive);
    if (material.texture) _textures.Bind(*material.texture, 0, TextureCache::Edge::Repeat);

    glEnable(GL_DEPTH_TEST);
    glDepthMask(isOpaque);
    Switch(GL_BLEND, !isOpaque || opacity < 1);
    Switch(GL_CULL_FACE, !material.isTwoSided);
    glFrontFace(isMirrored ? GL_CW : GL_CCW);
    BindGeometry(draw);
    const Mesh::Part& part = draw.mesh->parts()[draw.part];
    DrawTriangles(part.firstIndex, part.indexCount, _stats);
}

void MeshPainter::BindGeometry(const DrawList::MeshDraw& draw) {
    const Mesh& mesh = *draw.mesh;
    Copy& copy = _copies[&mesh];
    if (!copy.source || copy.version != mesh.version()) {
        // Must be read before source is set: the first copy is expected to last, while a mesh that
        // changes again is marked as drawn once.
        const bool keepsChanging = static_cast<bool>(copy.source);
        copy.vertices.Fill<MeshVertex>(mesh.vertices(), keepsChanging);
        copy.indices.Fill<uint32_t>(mesh.indices(), keepsChanging);
        copy.source = &mesh;
        copy.version = mesh.version();
    }
    copy.indices.Bind();
    if (draw.bones.empty()) {
        copy.vertices.Bind();
    } else {
        PoseVertices(mesh, draw.bones, _posed);
        _posedBuffer.Fill<MeshVertex>(_posed, true);
    }
    SetVertexLayout({3, 3, 2, 4});
}

}  // namespace ostrela
