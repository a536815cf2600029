/*
 * Fills and shows one message box and routes the player's answer. Both openers store their
 * callbacks first and then go through Open, which sets the texts, lays out the buttons and
 * registers the back key's handler. A press of either button ends in Answer, which runs the stored
 * callback, hides the box and takes that handler off.
 */
#include "core/ui/popup_ui_controller.h"

#include "core/text/localization_manager.h"
#include "core/ui/android_back_button_manager.h"
#include "core/ui/button_sound.h"
#include "platform/scene/fields.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace ostrela {
namespace {

constexpr Vec3 kOkAlone{0, -131, 0};
constexpr Vec3 kOkBesideCancel{146, -131, 0};

}  // namespace

void PopupUIController::Describe(Fields& fields) {
    fields.Link(FIELD(_titleText));
    fields.Link(FIELD(_scriptText));
    fields.Link(FIELD(_okButton));
    fields.Link(FIELD(_cancelButton));
}

void PopupUIController::OnBound() {
    _sharedInstance = this;
}

void PopupUIController::OnCreate() {
    // The lambdas read the callback members at the moment of the press, so binding once here
    // serves every box opened later.
    BindButton(*_okButton, {this, [this] { Answer(_okButtonCallback); }});
    BindButton(*_cancelButton, {this, [this] { Answer(_cancelButtonCallback); }});
}

void PopupUIController::SetOnOkPopupUI(std::string_view titleText, std::string_view scriptText,
                                       OkButtonEvent okCallback) {
    _okButtonCallback = std::move(okCallback);
    // The back key runs this callback even while Cancel is hidden, so one left over from an
    // earlier two-button box must not stay.
    _cancelButtonCallback = nullptr;
    Open(titleText, scriptText, false);
}

void PopupUIController::SetOnSelectPopupUI(std::string_view titleText, std::string_view scriptText,
                                           OkButtonEvent okCallback, CancelButtonEvent cancelCallback) {
    _okButtonCallback = std::move(okCallback);
    _cancelButtonCallback = std::move(cancelCallback);
    Open(titleText, scriptText, true);
}

void PopupUIController::SetOffPopupUI() {
    SetShown(false);
}

void PopupUIController::Open(std::string_view titleText, std::string_view scriptText, bool canCancel) {
    SetShown(true);
    SetInLocalFont(*_titleText, titleText);
    SetInLocalFont(*_scriptText, scriptText);
    _cancelButton->SetShown(canCancel);
    // Both layouts share this button, so each opening places it anew: x = 146 beside Cancel, x = 0
    // alone.
    _okButton->node().SetLocalPosition(canCancel ? kOkBesideCancel : kOkAlone);
    BackKey().SetBackButtonEvent({this, &PopupUIController::BackButtonEvent});
}

void PopupUIController::Answer(const Callback<>& callback) {
    callback();
    SetOffPopupUI();
    BackKey().RemoveBackButtonEvent({this, &PopupUIController::BackButtonEvent});
}

void PopupUIController::BackButtonEvent() {
    PlayButtonSound();
    _cancelButtonCallback();
    SetOffPopupUI();
}

}  // namespace ostrela
