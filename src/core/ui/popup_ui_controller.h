#pragma once

#include <string_view>

#include "platform/scene/callback.h"
#include "platform/scene/component.h"

namespace ostrela {

class Button;
class Text;

// The one modal message box. Its texts arrive localised. It has no queue: a second opening replaces the first. The back
// key is Cancel, and on a box with OK alone it only closes it.
class PopupUIController : public Component {
public:
    using OkButtonEvent = Callback<>;
    using CancelButtonEvent = Callback<>;

    static inline Ref<PopupUIController> _sharedInstance;

    void Describe(Fields& fields) override;

    void SetOnOkPopupUI(std::string_view titleText, std::string_view scriptText, OkButtonEvent okCallback = {});
    void SetOnSelectPopupUI(std::string_view titleText, std::string_view scriptText, OkButtonEvent okCallback,
                            CancelButtonEvent cancelCallback = {});
    void SetOffPopupUI();

private:
    void OnBound() override;
    void OnCreate() override;
    void Open(std::string_view titleText, std::string_view scriptText, bool canCancel);
    void Answer(const Callback<>& callback);
    void BackButtonEvent();

    Ref<Text> _titleText;
    Ref<Text> _scriptText;
    Ref<Button> _okButton;
    Ref<Button> _cancelButton;
    OkButtonEvent _okButtonCallback;
    CancelButtonEvent _cancelButtonCallback;
};

// The short way to the game scene's popup.
inline PopupUIController& Popup() {
    return *PopupUIController::_sharedInstance;
}

}  // namespace ostrela
