#pragma once

#include "platform/ui/pointer_target.h"

namespace ostrela {

// A window on a larger content node, moved by dragging, by the momentum of a drag and by the wheel. It clips like a
// Mask. The content reaches as far as its own Rect and those of its shown children do, and starts where its file put
// it.
class ScrollView final : public PointerTarget {
public:
    enum class Axis { Horizontal, Vertical };

    Node& content() const { return *_content; }
    Axis axis() const { return _axis; }

    bool clips() const override { return true; }

    void ScrollToStart();
    // Scrolls just far enough to show all of a descendant's Rect.
    void Reveal(const Rect& item);
    void TurnWheel(float steps);

    void Describe(Fields& fields) override;

private:
    void OnFrame() override;
    void OnPress() override;
    void OnDrag(Vec2 motion) override;
    void OnRelease(bool isInside) override;

    Box BoxOf(const Rect& item) const;
    float Range() const;
    void ScrollTo(float offset);
    float Along(Vec2 motion) const;

    Ref<Node> _content;
    Axis _axis = Axis::Vertical;
    // How far the content has moved up or to the left.
    float _offset = 0;
    float _offsetLastFrame = 0;
    float _speed = 0;
    bool _isHeld = false;
};

}  // namespace ostrela
