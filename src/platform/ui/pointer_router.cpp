#include "platform/ui/pointer_router.h"

#include <limits>

#include "platform/engine.h"
#include "platform/render/screen.h"
#include "platform/scene/input.h"
#include "platform/scene/scene_tree.h"
#include "platform/ui/canvas.h"
#include "platform/ui/scroll_view.h"

namespace ostrela {
namespace {

// How far a finger may slip, in canvas units, before a press inside a list is a drag.
constexpr float kSlip = 12;

// Walks the tree in the order of drawing, so the last target found within the highest order is the topmost.
struct Search {
    struct Context {
        bool takesInput = false;
        int order = 0;
    };

    Vec2 point;
    PointerTarget* topmost = nullptr;
    int topmostOrder = std::numeric_limits<int>::min();

    void Visit(const Node& node, Context context) {
        if (!node.isShown()) return;
        if (const Canvas* canvas = node.TryGet<Canvas>()) {
            context = {canvas->isOnScreen() && canvas->takesInput(), context.order + canvas->order()};
        }
        if (context.takesInput && !Consider(node, context.order)) return;
        for (const auto& child : node.children()) Visit(*child, context);
    }

    // False when the node clips the point away.
    bool Consider(const Node& node, int order) {
        for (const auto& component : node.components()) {
            auto* widget = dynamic_cast<Widget*>(component.get());
            if (!widget || !widget->isActive()) continue;
            if (widget->clips() && !widget->rect().Covers(point)) return false;
            auto* target = dynamic_cast<PointerTarget*>(widget);
            if (!target || order < topmostOrder || !target->Covers(point)) continue;
            topmost = target;
            topmostOrder = order;
        }
        return true;
    }
};

ScrollView* ListAround(const PointerTarget* target) {
    ScrollView* list = target ? TryGetAbove<ScrollView>(target->node()) : nullptr;
    return list && list->isActive() ? list : nullptr;
}

}  // namespace

// The bars beside the picture in a window of another shape count as the nearest edge of the screen canvases, so that
// what covers the whole canvas takes a press anywhere in the window and what lies over it still keeps it off.
PointerTarget* PointerRouter::TargetAt(Vec2 pixels) {
    const Vec2 halfCanvas = Screen::VisibleSize() / 2.0f;
    Search search{glm::clamp(Canvas::FromPixels(pixels), -halfCanvas, halfCanvas)};
    for (const auto& node : Engine::Get().tree().topNodes()) search.Visit(*node, {});
    return search.topmost;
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
