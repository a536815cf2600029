#pragma once

#include "platform/scene/component.h"

namespace ostrela {

// The kill floor: a trigger below the path that keeps under the camera. It ends a missed jump, and counts the monsters
// that are knocked off their tiles.
class FloorController final : public Component {
public:
    void OnTrigger(Collider& other) override;

private:
    void OnStart() override;
    void OnFrame() override;

    Ref<Node> _mainCamera;
};

}  // namespace ostrela
