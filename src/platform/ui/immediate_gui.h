#pragma once

#include <vector>

#include "platform/ui/rect.h"

namespace ostrela {

// Buttons for developers' screens, which last for as long as they are asked for in every OnFrame. They are
// told apart by the order of the calls, and placed by their top left corner, right and down from that of the Rect.
class ImmediateGui final : public Widget {
public:
    // True once for each click.
    bool Button(Vec2 corner, Vec2 size, std::string_view caption);

private:
    struct Pool {
        std::vector<Ref<Node>> nodes;
        size_t usedCount = 0;
    };

    void OnAfterFrame() override;
    Node& Place(Pool& pool, std::string_view prefab, Vec2 corner, Vec2 size, std::string_view text);

    Pool _buttons;
    Ref<Node> _clicked;
};

}  // namespace ostrela
