#pragma once

#include <array>

#include "platform/scene/component.h"

namespace ostrela {

class Button;
class MarketUIController;

// Offers the chest shop's largest bundle as a gift, at every start of the game until it is taken. The player may put it
// off until the next day.
class DailyFirstPurchaseUIController final : public Component {
public:
    static inline Ref<DailyFirstPurchaseUIController> _sharedInstance;

    void Describe(Fields& fields) override;

    // Shows the offer if it is due.
    void SetOnUI();

private:
    void OnBound() override;
    void OnCreate() override;

    void CloseUI();
    void BackButtonEvent();
    void PutOff();
    void Take();

    Ref<MarketUIController> _marketUIController;
    Ref<Button> _closeButton;
    Ref<Button> _buyButton;
    Ref<Button> _dontShowButton;
    std::array<Ref<Node>, 2> _contentsUIAnchor;
};

}  // namespace ostrela
