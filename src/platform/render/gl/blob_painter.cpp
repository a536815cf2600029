#include "platform/render/gl/blob_painter.h"

#include <GLES3/gl3.h>
#include <glm/common.hpp>

#include "platform/render/camera.h"
#include "platform/render/gl/shape_painter.h"

namespace ostrela {
namespace {

// How uneven the ground may be.
constexpr float kBelowGround = -0.3f;
constexpr float kAboveGround = 0.08f;
constexpr int kDiscPixels = 32;
// The share of the radius that is fully dark.
constexpr float kCore = 0.35f;
// The faint rim makes the disc look smaller than it is.
constexpr float kOversize = 1.25f;

Bitmap SoftDisc() {
    Bitmap disc({kDiscPixels, kDiscPixels});
    for (int i = 0; i < std::ssize(disc.pixels); ++i) {
        const Vec2 place = Vec2(i % kDiscPixels, i / kDiscPixels) / (kDiscPixels - 1.0f) * 2.0f - 1.0f;
        disc.pixels[i] = static_cast<uint32_t>(255 * (1 - glm::smoothstep(kCore, 1.0f, glm::length(place)))) << 24;
    }
    return disc;
}

// Moves the point along the line of sight until it has risen that much, so that it stays on its pixel.
Vec3 RaisedTowardEye(Vec3 point, float rise, Vec3 eye) {
    return point + (eye - point) * (rise / (eye.y - point.y));
}

}  // namespace

BlobPainter::BlobPainter() : _disc(SoftDisc()) {}

void BlobPainter::Draw(std::span<const DrawList::Blob> blobs, const Camera& camera, ShapePainter& shapes) const {
    const Vec3 eye = camera.node().position();
    std::vector<DrawVertex> vertices;
    std::vector<uint32_t> indices;
    for (const float rise : {kBelowGround, kAboveGround}) {
        for (const DrawList::Blob& blob : blobs) {
            if (eye.y <= blob.center.y + kAboveGround) continue;
            for (const uint32_t corner : kQuadIndices)
                indices.push_back(static_cast<uint32_t>(vertices.size()) + corner);
            for (const Vec2 uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
                const Vec3 corner = blob.center + Vec3(2 * uv.x - 1, 0, 2 * uv.y - 1) * blob.radius * kOversize;
                vertices.push_back(
                    {RaisedTowardEye(corner, rise, eye), uv, kBlack.WithAlpha(rise > 0 ? blob.opacity : 0)});
            }
        }
    }
    if (indices.empty()) return;
    const auto half = static_cast<uint32_t>(indices.size() / 2);
    shapes.Load(vertices, indices);

    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_ALWAYS, 1, 1);
    glStencilOp(GL_KEEP, GL_REPLACE, GL_KEEP);
    shapes.Draw({}, 0, half);
    glStencilFunc(GL_EQUAL, 1, 1);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    shapes.Draw({.texture = &_disc, .textureScale = 1}, half, half);
    glDisable(GL_STENCIL_TEST);
}

}  // namespace ostrela
