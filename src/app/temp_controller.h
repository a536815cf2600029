#pragma once

#include "platform/scene/component.h"
#include "platform/scene/input.h"
#include "platform/scene/scenes.h"

namespace ostrela {

// For a developer's scratch scene: the A key loads a second one, which he supplies. No shipped scene uses it.
class TempController : public Component {
private:
    void OnFrame() override {
        if (Input().WentDown(Key::A)) Scenes::Load("TempScene2");
    }
};

}  // namespace ostrela
