/*
 * Converts between window pixels and world units about the picture's centre, and keeps a screen
 * canvas as large as the visible area.
 */
#include "platform/ui/canvas.h"

#include "platform/base/fault.h"
#include "platform/render/screen.h"
#include "platform/scene/fields.h"

namespace ostrela {
namespace {

Vec2 CentrePixel() {
    const PixelRect picture = Screen::Picture();
    return Vec2(picture.origin) + Vec2(picture.size) * 0.5f;
}

}  // namespace

Canvas& Canvas::Of(const Node& node) {
    Canvas* canvas = TryGetAbove<Canvas>(node);
    if (!canvas) throw Fault("\"{}\" lies on no canvas", node.Path());
    return *canvas;
}

Vec2 Canvas::FromPixels(Vec2 pixels) {
    // With the centre at pixel (500, 300) and 50 pixels to a unit, pixel (600, 300) is the point
    // (2, 0).
    return (pixels - CentrePixel()) / Screen::PixelsPerUnit();
}

Vec2 Canvas::ToPixels(Vec2 point) {
    return point * Screen::PixelsPerUnit() + CentrePixel();
}

void Canvas::Describe(Fields& fields) {
    fields.Value("space", _space);
    fields.Value("order", _order);
}

void Canvas::OnBound() {
    Widget::OnBound();
    // Painter takes this layer as the sign that a node is on the screen.
    if (isOnScreen() && node().layer() != Layer::Interface) throw Fault("expected a node with layer=\"Interface\"");
    FitToScreen();
}

void Canvas::FitToScreen() {
    if (isOnScreen()) rect().SetSize(Screen::VisibleSize());
}

}  // namespace ostrela
