/*
 * Places interface elements, by projecting a world point onto a canvas or by measuring a
 * neighbouring text.
 */
#include "core/ui/ui_helper.h"

#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"

namespace ostrela {

Vec2 UIHelper::WorldToCanvas(const Canvas& canvas, Vec3 worldPosition, const Camera& camera) {
    // Viewport (0.5, 0.5) becomes (0, 0), and (1, 1) becomes half the canvas's size.
    return Vec2(camera.WorldToViewport(worldPosition)) * canvas.size() - canvas.size() * 0.5f;
}

void UIHelper::PlaceAfter(Text& label, const Text& previous, float gap) {
    label.rect().SetAnchoredX(previous.rect().anchoredPosition().x + previous.preferredWidth() + gap);
}

}  // namespace ostrela
