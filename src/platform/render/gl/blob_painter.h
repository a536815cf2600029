#pragma once

#include <span>

#include "platform/render/draw_list.h"
#include "platform/render/texture.h"

namespace ostrela {

class ShapePainter;

// Draws soft shadows onto the opaque meshes that have been drawn. Each is drawn twice over the same pixels: a little
// below the ground, to mark in the stencil where something is in front of that, and then a little above it, where the
// mark is. So it lands only on what lies between the two, and never on the depths beyond a ledge.
class BlobPainter {
public:
    BlobPainter();

    // Replaces the triangles that the shape painter holds.
    void Draw(std::span<const DrawList::Blob> blobs, const Camera& camera, ShapePainter& shapes) const;

private:
    Texture _disc;
};

}  // namespace ostrela
