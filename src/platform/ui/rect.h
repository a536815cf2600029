#pragma once

#include "platform/render/drawable.h"
#include "platform/ui/box.h"

namespace ostrela {

// A point of a rectangle, as fractions from its bottom left corner. Files give two numbers or a name such as TopLeft.
struct RectPoint {
    Vec2 fraction{0.5f};
};
void ParseValue(std::string_view text, RectPoint& point);

// The rectangle that an interface node covers. Its pivot lies at the node's origin, which hangs from an anchor point in
// the nearest Rect above it. The anchored position is the node's local position measured from that anchor, so either
// may be set and the other follows.
class Rect final : public Drawable {
public:
    enum class Stretch { None, Horizontal, Vertical, Both };

    Rect() = default;
    explicit Rect(Vec2 size, Vec2 anchor = Vec2(0.5f), Vec2 pivot = Vec2(0.5f));

    Vec2 anchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    void SetAnchoredX(float x) { SetAnchoredPosition({x, anchoredPosition().y}); }
    void SetAnchoredY(float y) { SetAnchoredPosition({anchoredPosition().x, y}); }

    Vec2 size() const { return box().size(); }
    // Along a stretched axis the parent decides the size.
    void SetSize(Vec2 size);
    // In the node's own space.
    Box box() const;
    // As seen along the world's z axis, and grown by `reach` on every side.
    bool Covers(Vec2 worldPoint, float reach = 0) const;

    void Enclose(DrawScope& scope) override;
    void Describe(Fields& fields) override;

private:
    void OnBound() override;

    bool IsStretched(int axis) const;
    Box ParentBox() const;
    Box BoxIn(const Box& parent) const;
    Vec2 AnchorIn(const Box& parent) const;
    Box WithinMargin(const Box& parent) const;
    static void MoveChildren(const Node& node, const Box& from, const Box& to);

    Vec2 _size{100};
    RectPoint _anchor;
    RectPoint _pivot;
    Stretch _stretch = Stretch::None;
    // Left, top, right, bottom.
    Vec4 _margin{0};
    // Until then the node's local position is still the anchored position that its file gave.
    bool _isAnchored = false;
};

// The T of a node or of its nearest ancestor that has one.
template <class T>
T* TryGetAbove(const Node& node) {
    for (const Node* above = &node; above; above = above->parent()) {
        if (T* found = above->TryGet<T>()) return found;
    }
    return nullptr;
}

// A component that needs its node to have a Rect.
class Widget : public Drawable {
public:
    Rect& rect() const;

    // What it does to its node and everything below. The scale is only drawn: poses and presses know nothing of it.
    virtual bool clips() const { return false; }
    virtual float drawnScale() const { return 1; }
    virtual float opacity() const { return 1; }

protected:
    void OnBound() override { rect(); }

private:
    mutable Rect* _rect = nullptr;
};

// Cuts off whatever of its descendants lies outside its rectangle, for the eye and for the pointer.
class Mask final : public Widget {
public:
    bool clips() const override { return true; }
};

}  // namespace ostrela
