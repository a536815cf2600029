#pragma once

#include "platform/scene/component.h"

namespace ostrela {

// Tells the player, once, that the saved game was damaged or cannot be written. It waits for a moment at which the
// popup is free and nothing is being loaded.
class StorageTroubleNotice : public Component {
private:
    void OnFrame() override;
};

}  // namespace ostrela
