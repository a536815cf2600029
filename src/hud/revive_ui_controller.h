#pragma once

#include "platform/scene/callback.h"
#include "platform/scene/component.h"

namespace ostrela {

class Button;
class Rect;

// Offers a fallen hero one revive in the dungeon, and shows how near the boss he came. It only reports the choice:
// giving up closes it, while after the other answer it stays open until the caller closes it.
class ReviveUIController final : public Component {
public:
    using VoidCallback = Callback<>;

    void Describe(Fields& fields) override;

    void SetOnReviveUIController(VoidCallback reviveCallback, VoidCallback ignoreButtonCallback);
    void SetOffReviveUI();

private:
    void OnCreate() override;

    void BackButtonEvent();
    void Answer(bool wantsRevive);

    Ref<Rect> _progressDotImage;
    Ref<Button> _ignoreButton;
    Ref<Button> _adButton;
    VoidCallback _reviveButtonCallback;
    VoidCallback _ignoreButtonCallback;
};

}  // namespace ostrela
