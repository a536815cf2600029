/*
 * Turns what a player does into input events and answers questions about what is on the screen.
 * Targets are looked up by name at each call, and a press on one is checked for being visible and
 * reachable before any event is sent. All input ends in Send, which posts the event and runs one
 * frame, so its effect can be read as soon as the call returns.
 */
#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "driver/driver.h"
#include "driver/target.h"
#include "platform/base/fault.h"
#include "platform/render/screen.h"
#include "platform/scene/input.h"
#include "platform/ui/button.h"
#include "platform/ui/pointer_router.h"
#include "platform/ui/text.h"

namespace ostrela {
namespace {

bool IsWithin(const Node& node, const Node& ancestor) {
    return &node == &ancestor || (node.parent() && IsWithin(*node.parent(), ancestor));
}

// A label is tapped through the button around it and a group through a button in it. A 3D object needs a clear way.
void CheckReach(const Node& node, Vec2 pixel) {
    const PixelRect picture = Screen::Picture();
    if (!Box{picture.origin, picture.origin + picture.size}.Holds(pixel)) {
        throw Fault("\"{}\" is off the screen", node.Path());
    }
    const PointerTarget* hit = PointerRouter::TargetAt(pixel);
    if (!hit) {
        // A Rect marks a node of the user interface, which needs something to take the press. For
        // any other node, nothing in front means that the way is clear.
        if (node.TryGet<Rect>()) throw Fault("nothing takes a press at \"{}\"", node.Path());
        return;
    }
    // A node that takes presses itself must be the very one hit, so even a child of its own in
    // front is a failure. Otherwise the hit may be around the node or inside it.
    const bool isReached = node.TryGet<PointerTarget>() ? &hit->node() == &node
                                                        : IsWithin(node, hit->node()) || IsWithin(hit->node(), node);
    if (!isReached) throw Fault("\"{}\" is hit instead of \"{}\"", hit->node().Path(), node.Path());
}

const Text* FirstText(const Node& node) {
    if (const Text* text = node.TryGet<Text>()) return text;
    for (const auto& child : node.children()) {
        // Children are searched depth first and in order, passing over branches that are switched
        // off.
        if (const Text* text = child->isSwitchedOn() ? FirstText(*child) : nullptr) return text;
    }
    return nullptr;
}

}  // namespace

Node& Driver::Find(std::string_view target) {
    engine();
    Node* node = FindTarget(target);
    if (!node) throw Fault("there is no {}", target);
    return *node;
}

bool Driver::IsShown(std::string_view target) {
    return Find(target).isShown();
}

bool Driver::IsInteractable(std::string_view target) {
    const Node& node = Find(target);
    // A button's own state decides for everything inside it, so a label in a disabled button is
    // not interactable.
    if (const Button* button = TryGetAbove<Button>(node)) return button->isEnabled() && button->isInteractable();
    return node.TryGet<PointerTarget>() != nullptr;
}

std::string Driver::TextOf(std::string_view target) {
    const Text* text = FirstText(Find(target));
    // A target without any text and one whose text is empty give the same answer.
    return text ? text->text() : "";
}

std::string Driver::Show(std::string_view target) {
    const nlohmann::ordered_json state{
        {"shown", IsShown(target)}, {"interactable", IsInteractable(target)}, {"text", TextOf(target)}};
    // Bytes that are not valid UTF-8 are replaced, where the default handling would throw.
    return state.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void Driver::Until(std::string_view target) {
    WaitFor(target, [target] {
        // FindTarget is used instead of Find because a target that does not exist yet is a reason
        // to go on waiting, not a failure.
        const Node* node = FindTarget(target);
        return node && node->isShown();
    });
}

Vec2 Driver::CentreOf(std::string_view target) {
    return CentrePixelOf(Find(target));
}

void Driver::Tap(std::string_view target) {
    // Press and release take a frame each, so a tap lasts two.
    Press(target);
    Release();
}

bool Driver::CanTap(std::string_view target) {
    const Node* node = FindTarget(target);
    if (!node || !node->isShown()) return false;
    try {
        // The checks of Press are reused with their Fault turned into false. No event is sent and
        // no frame is run.
        CheckReach(*node, CentreOf(target));
    } catch (const Fault&) {
        return false;
    }
    return IsInteractable(target);
}

void Driver::Press(std::string_view target) {
    if (!IsShown(target)) throw Fault("{} is not shown", target);
    const Vec2 pixel = CentreOf(target);
    CheckReach(Find(target), pixel);
    Press(pixel);
}

void Driver::Press(Vec2 pixel) {
    Send({.kind = InputEvent::Kind::Press, .position = pixel});
}

void Driver::MoveTo(Vec2 pixel) {
    Send({.kind = InputEvent::Kind::Move, .position = pixel});
}

void Driver::Release() {
    // The button comes up wherever the pointer was last, which after a drag is its end.
    Send({.kind = InputEvent::Kind::Release, .position = engine().input().pointer()});
}

void Driver::Drag(Vec2 from, Vec2 to, float seconds) {
    // At 60 frames a second 0.25 s makes 15 moves, 17 frames with the press and release. At least
    // one move is made, and the last lands exactly on the end point.
    const float frameCount = std::max(std::round(seconds / _frameSeconds), 1.0f);
    Press(from);
    for (float frame = 1; frame <= frameCount; ++frame) MoveTo(Lerp(from, to, frame / frameCount));
    Release();
}

void Driver::Back() {
    Send({.kind = InputEvent::Kind::KeyDown, .key = Key::Back});
}

void Driver::Pause() {
    Send({.kind = InputEvent::Kind::Pause});
}

void Driver::Resume() {
    Send({.kind = InputEvent::Kind::Resume});
}

void Driver::Send(const InputEvent& event) {
    engine().input().Post(event);
    Step();
}

}  // namespace ostrela
