#pragma once

#include "platform/scene/component.h"

namespace ostrela {

// The time trial's slot machine as the display and the ticket shop reach it, through the display's reference.
// TimeTrialSlotUIController implements it in the lobby.
class TimeTrialSlotScreen : public Component {
public:
    // Shows the machine with every reel at its start.
    virtual void SetOnSlotUI() = 0;
    virtual void RefreshTicketText() = 0;
};

}  // namespace ostrela
