#include "platform/ui/pointer_router.h"

#include <ranges>

#include "platform/scene/input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/scroll_view.h"

namespace ostrela {
namespace {

// How far a finger may slip, in canvas units, before a press inside a list is a drag.
constexpr float kSlip = 12;

PointerTarget* TopmostTarget(const Node& node, Vec2 point) {
    if (!node.isShown()) return nullptr;
    PointerTarget* own = nullptr;
    for (const auto& component : node.components()) {
        auto* widget = dynamic_cast<Widget*>(component.get());
        if (!widget || !widget->isActive()) continue;
        if (widget->clips() && !widget->rect().Covers(point)) return nullptr;
        auto* target = dynamic_cast<PointerTarget*>(widget);
        if (target && target->Covers(point)) own = target;
    }
    for (const auto& child : std::views::reverse(node.children())) {
        if (PointerTarget* target = TopmostTarget(*child, point)) return target;
    }
    return own;
}

ScrollView* ListAround(const PointerTarget* target) {
    ScrollView* list = target ? TryGetAbove<ScrollView>(target->node()) : nullptr;
    return list && list->isActive() ? list : nullptr;
}

}  // namespace

PointerTarget* PointerRouter::TargetAt(Vec2 pixels) const {
    for (const Canvas* canvas : std::views::reverse(_canvases)) {
        if (!canvas->isOnScreen() || !canvas->takesInput()) continue;
        if (PointerTarget* target = TopmostTarget(canvas->node(), Canvas::FromPixels(pixels))) return target;
    }
    return nullptr;
}

void PointerRouter::Handle(const InputEvent& event) {
    using Kind = InputEvent::Kind;
    if (event.kind == Kind::Press) {
        Press(event.position);
    } else if (event.kind == Kind::Move) {
        Move(event.position);
    } else if (event.kind == Kind::Release) {
        Release(TargetAt(event.position));
    } else if (event.kind == Kind::Pause) {
        // The real release will go to whatever has the player's attention now.
        Release(nullptr);
    } else if (event.kind == Kind::Wheel) {
        if (ScrollView* list = ListAround(TargetAt(event.position))) list->TurnWheel(event.wheelSteps);
    }
}

void PointerRouter::Press(Vec2 pixels) {
    Release(nullptr);
    _pressPoint = _lastPoint = Canvas::FromPixels(pixels);
    _held = TargetAt(pixels);
    if (!_held) return;
    if (PointerTarget* list = ListAround(_held.get()); _held != list) _list = list;
    if (_list) _list->OnPress();
    _held->OnPress();
}

void PointerRouter::Move(Vec2 pixels) {
    const Vec2 point = Canvas::FromPixels(pixels);
    const Vec2 motion = point - std::exchange(_lastPoint, point);
    if (_list && glm::distance(point, _pressPoint) > kSlip) {
        const Ref<PointerTarget> cancelled = std::exchange(_held, std::exchange(_list, nullptr));
        if (cancelled) cancelled->OnRelease(false);
    }
    if (_held && _held->isActive() && motion != Vec2(0)) _held->OnDrag(motion);
}

void PointerRouter::Release(const PointerTarget* under) {
    if (const Ref<PointerTarget> list = std::exchange(_list, nullptr)) list->OnRelease(false);
    if (const Ref<PointerTarget> held = std::exchange(_held, nullptr)) held->OnRelease(held == under);
}

}  // namespace ostrela
