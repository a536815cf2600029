/*
 * Adds a round blob at ground height below the node to the draw list, smaller and fainter the
 * higher the node is.
 */
#include "platform/render/shadow.h"

#include "platform/render/draw_list.h"
#include "platform/scene/fields.h"

namespace ostrela {
namespace {

// What has dropped further than this below the ground has fallen off it.
constexpr float kDeepestDip = 0.5f;
constexpr float kSizeAtFadeHeight = 0.6f;

}  // namespace

void Shadow::Describe(Fields& fields) {
    fields.Value("diameter", _diameter);
    fields.Value("opacity", _opacity);
    fields.Value("ground", _ground);
    fields.Value("fadeHeight", _fadeHeight);
}

void Shadow::Draw(DrawList& list) {
    const float height = node().position().y - _ground;
    if (height < -kDeepestDip || height >= _fadeHeight) return;
    // Halfway up, at 7 of 14, this is 0.5: the radius shrinks to 0.8 of its full size and an
    // opacity of 0.45 to 0.225.
    const float faded = height / _fadeHeight;
    const Vec3 center = WithY(node().position(), _ground);
    const float radius = _diameter / 2 * node().scale().x * Lerp(1, kSizeAtFadeHeight, faded);
    if (list.Sees(center, radius)) list.AddBlob({center, radius, Lerp(_opacity, 0, faded)});
}

}  // namespace ostrela
