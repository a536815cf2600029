#pragma once

#include <array>

#include "platform/scene/component.h"

namespace ostrela {

class Button;
class Text;

// The slot machine's pay table, without an event's doubling. The back key works only while it is open.
class SlotRewardInfoUIController : public Component {
public:
    void Describe(Fields& fields) override;
    void SetOnOffSlotRewardInfoUI(bool isOn);

private:
    void OnCreate() override;
    void BackButtonEvent();

    Ref<Button> _okButton;
    // Three and then two of a kind: of all gems, of one gem, of the ticket.
    std::array<Ref<Text>, 6> _rewardScriptText;
};

}  // namespace ostrela
