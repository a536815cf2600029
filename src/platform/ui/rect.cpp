/*
 * Places interface rectangles relative to the nearest Rect above them and tells the drawing and
 * the pointer what they cover. Sizes are derived on demand by box(), which climbs through the
 * parents as long as they are stretched. Positions are stored in the nodes, so a change of size
 * has to be pushed down through MoveChildren. Enclose gathers the opacity, scale and clipping of
 * the widgets on a node into the scope in which it is drawn.
 */
#include "platform/ui/rect.h"

#include <cctype>
#include <cmath>

#include <glm/mat2x2.hpp>
#include <glm/matrix.hpp>

#include "platform/scene/fields.h"

namespace ostrela {
namespace {

// Row by row from the bottom left corner.
enum class NamedPoint { BottomLeft, Bottom, BottomRight, Left, Centre, Right, TopLeft, Top, TopRight };

}  // namespace

void ParseValue(std::string_view text, RectPoint& point) {
    if (text.empty() || !std::isalpha(static_cast<unsigned char>(text[0]))) return ParseValue(text, point.fraction);
    const int index = ParseChoice(text, kEnumNames<NamedPoint>);
    // The enum's order makes this work: TopLeft is 6, so 6 % 3 = 0 and 6 / 3 = 2 give the fraction
    // (0, 1).
    point.fraction = Vec2(index % 3, index / 3) * 0.5f;
}

Rect::Rect(Vec2 size, Vec2 anchor, Vec2 pivot) : _size(size), _anchor{anchor}, _pivot{pivot}, _isAnchored(true) {}

void Rect::Describe(Fields& fields) {
    fields.Value("size", _size);
    fields.Value("anchor", _anchor);
    fields.Value("pivot", _pivot);
    fields.Value("stretch", _stretch);
    fields.Value("margin", _margin);
}

void Rect::OnBound() {
    // While _isAnchored is false the anchor counts as zero, so this reads the position as the file
    // gave it. It must be read before the flag is set; writing it back then adds the real anchor.
    const Vec2 position = anchoredPosition();
    _isAnchored = true;
    SetAnchoredPosition(position);
}

Vec2 Rect::anchoredPosition() const {
    return Vec2(node().localPosition()) - AnchorIn(ParentBox());
}

void Rect::SetAnchoredPosition(Vec2 position) {
    node().SetLocalPosition({AnchorIn(ParentBox()) + position, node().localPosition().z});
}

void Rect::SetSize(Vec2 size) {
    const Box before = box();
    _size = size;
    if (box() != before) MoveChildren(node(), before, box());
}

Box Rect::box() const {
    // An unstretched Rect takes both sides from _size, so the climb to the parent can be spared.
    return BoxIn(_stretch == Stretch::None ? Box{} : ParentBox());
}

bool Rect::IsStretched(int axis) const {
    return _stretch == Stretch::Both || _stretch == (axis == 0 ? Stretch::Horizontal : Stretch::Vertical);
}

Box Rect::ParentBox() const {
    const Rect* parent = node().parent() ? TryGetAbove<Rect>(*node().parent()) : nullptr;
    return parent ? parent->box() : Box{};
}

Box Rect::BoxIn(const Box& parent) const {
    const Vec2 room = WithinMargin(parent).size();
    const Vec2 size{IsStretched(0) ? room.x : _size.x, IsStretched(1) ? room.y : _size.y};
    // Puts the pivot at the origin: a size of 100 by 40 with the pivot (0.5, 0) runs from (-50, 0)
    // to (50, 40).
    return {-size * _pivot.fraction, size * (1.0f - _pivot.fraction)};
}

Vec2 Rect::AnchorIn(const Box& parent) const {
    if (!_isAnchored) return Vec2(0);
    const Vec2 fixed = parent.At(_anchor.fraction);
    // Along a stretched axis the pivot's own fraction replaces the anchor, so that an anchored
    // position of 0 fills the parent exactly up to the margins.
    const Vec2 stretched = WithinMargin(parent).At(_pivot.fraction);
    return {IsStretched(0) ? stretched.x : fixed.x, IsStretched(1) ? stretched.y : fixed.y};
}

Box Rect::WithinMargin(const Box& parent) const {
    // Y points up, so the bottom margin raises the low corner and the top margin lowers the high
    // one.
    return {parent.low + Vec2(_margin[0], _margin[3]), parent.high - Vec2(_margin[2], _margin[1])};
}

// Keeps the anchored positions below a node whose rectangle has changed.
void Rect::MoveChildren(const Node& node, const Box& from, const Box& to) {
    for (const auto& child : node.children()) {
        const Rect* rect = child->TryGet<Rect>();
        if (!rect) {
            // A node without a Rect is passed over: the Rects below it hang from the same parent
            // box.
            MoveChildren(*child, from, to);
            continue;
        }
        child->SetLocalPosition(child->localPosition() + Vec3(rect->AnchorIn(to) - rect->AnchorIn(from), 0));
        // An unstretched child keeps its size, so nothing below it has to move.
        if (rect->_stretch != Stretch::None) MoveChildren(*child, rect->BoxIn(from), rect->BoxIn(to));
    }
}

bool Rect::Covers(Vec2 worldPoint, float reach) const {
    const Mat4& world = node().worldMatrix();
    const glm::mat2 axes{Vec2(world[0]), Vec2(world[1])};
    // A node scaled to nothing along an axis has no inverse and covers no point.
    if (!std::isnormal(glm::determinant(axes))) return false;
    return box().Grown(reach).Holds(glm::inverse(axes) * (worldPoint - Vec2(world[3])));
}

// The Rect comes first on its node, so what the widgets ask for holds for all of the node, whatever their order.
void Rect::Enclose(DrawScope& scope) {
    const auto drawnAt = [&](Vec2 point) {
        return TransformPoint(node().worldMatrix(), {point, 0}) * scope.zoom + scope.zoomShift;
    };
    for (const auto& component : node().components()) {
        const auto* widget = dynamic_cast<const Widget*>(component.get());
        if (!widget || !widget->isActive()) continue;
        scope.opacity *= widget->opacity();
        if (const float scale = widget->drawnScale(); scale != 1) {
            // Scales about the drawn centre: with that at 100 and a scale of 0.8, a point drawn at
            // 150 moves to 140. The shift must be worked out while the zoom still has its old
            // value.
            scope.zoomShift = scope.zoomShift * scale + drawnAt(box().centre()) * (1 - scale);
            scope.zoom *= scale;
        }
        if (widget->clips()) scope.ClipTo(drawnAt(box().low), drawnAt(box().high));
    }
}

Rect& Widget::rect() const {
    if (!_rect) _rect = &node().Get<Rect>();
    return *_rect;
}

}  // namespace ostrela
