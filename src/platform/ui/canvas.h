#pragma once

#include "platform/ui/rect.h"

namespace ostrela {

// The root of a tree of interface nodes, which are drawn in the order of the tree. A canvas on the screen is centred on
// the world's origin, one unit to a world unit; it is as large as the part of the window that cameras draw.
// A canvas in the world is placed like any other node and takes no input.
class Canvas final : public Widget {
public:
    enum class Space { Screen, World };

    // The canvas that a node lies on, which must exist.
    static Canvas& Of(const Node& node);
    // Between the window's pixels, as the pointer gives them, and the world point that a screen canvas shows there.
    static Vec2 FromPixels(Vec2 pixels);
    static Vec2 ToPixels(Vec2 point);

    Vec2 size() const { return rect().size(); }
    bool isOnScreen() const { return _space == Space::Screen; }
    int order() const { return _order; }

    // Switched off, its targets let every press through.
    bool takesInput() const { return _takesInput; }
    void SetTakesInput(bool takesInput) { _takesInput = takesInput; }

    void Enclose(DrawScope& scope) override { scope.order += _order; }
    void Describe(Fields& fields) override;

private:
    void OnBound() override;
    void OnFrame() override { FitToScreen(); }
    void FitToScreen();

    Space _space = Space::Screen;
    int _order = 0;
    bool _takesInput = true;
};

}  // namespace ostrela
