#include "platform/ui/canvas.h"

#include <algorithm>

#include "platform/base/fault.h"
#include "platform/engine.h"
#include "platform/scene/fields.h"
#include "platform/ui/interface.h"

namespace ostrela {
namespace {

Vec2 WindowPixels() {
    return glm::max(Vec2(Engine::Get().config().screenSize), Vec2(1));
}

}  // namespace

Canvas& Canvas::Of(const Node& node) {
    Canvas* canvas = TryGetAbove<Canvas>(node);
    if (!canvas) throw Fault("\"{}\" lies on no canvas", node.Path());
    return *canvas;
}

float Canvas::PixelsPerUnit() {
    const Vec2 ratio = WindowPixels() / kDesignSize;
    return std::min(ratio.x, ratio.y);
}

Vec2 Canvas::ScreenSize() {
    return WindowPixels() / PixelsPerUnit();
}

Vec2 Canvas::FromPixels(Vec2 pixels) {
    return (pixels - WindowPixels() * 0.5f) / PixelsPerUnit();
}

Vec2 Canvas::ToPixels(Vec2 point) {
    return point * PixelsPerUnit() + WindowPixels() * 0.5f;
}

void Canvas::Describe(Fields& fields) {
    fields.Value("space", _space);
    fields.Value("order", _order);
}

void Canvas::OnBound() {
    Widget::OnBound();
    FitToScreen();
}

void Canvas::OnActiveChanged() {
    Engine::Get().interface().SetActive(*this, isActive());
    if (isActive()) FitToScreen();
}

void Canvas::FitToScreen() {
    if (isOnScreen()) rect().SetSize(ScreenSize());
}

}  // namespace ostrela
