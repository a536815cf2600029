/*
 * Scrolls a content node by keeping one offset between 0 and Range(). Dragging, the wheel, Reveal
 * and the glide all go through ScrollTo, the one place that moves the content. OnFrame measures
 * the speed while the list is held and lets it die away after the release.
 */
#include "platform/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/fields.h"
#include "platform/scene/time.h"

namespace ostrela {
namespace {

constexpr float kUnitsPerWheelStep = 70;
// The share of its speed that a thrown list keeps after a second.
constexpr float kGlide = 0.05f;
constexpr float kRestingSpeed = 5;
// How quickly, per second, the speed of a throw follows that of the finger.
constexpr float kSpeedTracking = 20;

}  // namespace

void ScrollView::Describe(Fields& fields) {
    PointerTarget::Describe(fields);
    fields.Link("content", _content);
    fields.Value("axis", _axis);
}

void ScrollView::ScrollToStart() {
    _speed = 0;
    ScrollTo(0);
}

void ScrollView::Reveal(const Rect& item) {
    const Box view = rect().box();
    const Box box = BoxOf(item);
    // The first term is above zero where the item sticks out below or to the left, the second
    // below zero where it sticks out above or to the right. In a view from -100 to 100, an item
    // from -150 to -110 gives a shift of 50.
    const Vec2 shift = glm::max(view.low - box.low, Vec2(0)) + glm::min(view.high - box.high, Vec2(0));
    _speed = 0;
    ScrollTo(_offset + Along(shift));
}

void ScrollView::TurnWheel(float steps) {
    _speed = 0;
    ScrollTo(_offset - steps * kUnitsPerWheelStep);
}

void ScrollView::OnPress() {
    _isHeld = true;
    _speed = 0;
    // Otherwise the first frame of the hold would count movement from before the press as the
    // finger's.
    _offsetLastFrame = _offset;
}

void ScrollView::OnDrag(Vec2 motion) {
    ScrollTo(_offset + Along(motion));
}

void ScrollView::OnRelease(bool) {
    _isHeld = false;
}

void ScrollView::OnFrame() {
    const float seconds = Time::UnscaledDelta();
    if (_isHeld && seconds > 0) {
        _speed = Lerp(_speed, (_offset - _offsetLastFrame) / seconds, seconds * kSpeedTracking);
    } else {
        // The power makes the glide independent of the frame rate: two frames of half a second
        // slow it as much as one of a second.
        _speed = std::abs(_speed) < kRestingSpeed ? 0 : _speed * std::pow(kGlide, seconds);
        // Also brings back a list that has become shorter.
        ScrollTo(_offset + _speed * seconds);
    }
    _offsetLastFrame = _offset;
}

float ScrollView::Along(Vec2 motion) const {
    return _axis == Axis::Vertical ? motion.y : -motion.x;
}

// In this node's space.
Box ScrollView::BoxOf(const Rect& item) const {
    Box box = item.box();
    // Carries the box up one parent at a time, by scale and position only.
    for (const Node* space = &item.node(); space && space != &node(); space = space->parent()) {
        const Vec2 scale(space->localScale());
        const Vec2 position(space->localPosition());
        box = {box.low * scale + position, box.high * scale + position};
    }
    return box;
}

float ScrollView::Range() const {
    const Box view = rect().box();
    float range = 0;
    const auto reach = [&](const Node& part) {
        const Rect* item = part.TryGet<Rect>();
        if (!item || !part.isSwitchedOn()) return;
        const Vec2 farCorner{1, 0};
        // Adding the current offset cancels the scrolling done so far. With the view's bottom at
        // -100, an item's bottom at -250 and an offset of 30, the range is 30 + 150 = 180.
        range = std::max(range, _offset + Along(view.At(farCorner) - BoxOf(*item).At(farCorner)));
    };
    reach(*_content);
    for (const auto& child : _content->children()) reach(*child);
    return range;
}

void ScrollView::ScrollTo(float offset) {
    // Range() is never below 0, so the bounds are in order and content that fits stays at its
    // start.
    const float step = std::clamp(offset, 0.0f, Range()) - _offset;
    if (step == 0) return;
    _offset += step;
    // Moving by the step, not to a position, keeps the place the file gave as the start.
    _content->SetLocalPosition(_content->localPosition() + (_axis == Axis::Vertical ? kUp : -kRight) * step);
}

}  // namespace ostrela
