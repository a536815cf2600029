#pragma once

#include <fmt/core.h>

#include "platform/scene/node.h"
#include "platform/ui/canvas.h"
#include "support/game_test.h"

namespace ostrela {

// A game that shows one screen canvas, whose id is "ui".
class InterfaceTest : public SandboxTest {
protected:
    void LoadCanvas(std::string_view nodesXml, std::string_view besideXml = "") {
        LoadScene(fmt::format(R"(<Node prefab="Prefab/UI/Camera"><Camera background="#000000"/></Node>
                                 <Node id="ui" prefab="Prefab/UI/Canvas">{}</Node>{})",
                              nodesXml, besideXml));
    }

    template <class T>
    T& Get(std::string_view target) {
        return Find(target).Get<T>();
    }

    // The window's pixel at a point of the canvas.
    static Vec2 At(float x, float y) { return Canvas::ToPixels({x, y}); }
};

}  // namespace ostrela
