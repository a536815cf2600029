#pragma once

#include <string>

#include "platform/scene/component.h"

namespace ostrela {

class Button;
class Text;

// The ticket shop: two packs of master tickets, and a few more for a video twice a day. The counters on the screens
// beneath it catch up when it closes.
class MasterKeyInAppUIController final : public Component {
public:
    void Describe(Fields& fields) override;

    void SetOnOffMasterKeyInAppUI(bool isOn);

private:
    void OnCreate() override;
    void OnFrame() override;

    void BackButtonEvent();
    void RewardVideo();
    void AddTickets(int count);
    void RefreshFreeMasterTicketAdTime();

    Ref<Button> _closeButton;
    Ref<Button> _buyButton0;
    Ref<Button> _buyButton1;
    Ref<Button> _adButton;
    Ref<Node> _remainTimeUIObj;
    Ref<Text> _remainTimeText;
    Ref<Text> _ownedText;
    float refreshTime = 1;
};

// The player's tickets as every counter shows them: "x 5".
std::string TicketCountText();

}  // namespace ostrela
