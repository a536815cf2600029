/*
 * Keeps the service screens in a stack, linked from _topmost down through _beneath. Open puts a
 * new screen on top, OnAfterFrame runs down its lock and listens for the back key, and Close takes
 * it off and tells the listeners.
 */
#include "platform/services/service_screen.h"

#include <cmath>
#include <string>

#include "platform/scene/fields.h"
#include "platform/scene/input.h"
#include "platform/scene/scenes.h"
#include "platform/scene/time.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace ostrela {

ServiceScreen& ServiceScreen::Open(std::string_view prefabPath, float lockedSeconds) {
    ServiceScreen& screen = Spawn(prefabPath).Get<ServiceScreen>();
    screen.node().KeepAcrossScenes();
    screen._beneath = std::exchange(_topmost, &screen);
    screen._lockedSeconds = lockedSeconds;
    screen._openingFrame = Time::Current().frame;
    screen._closeButton->clicked.Add({&screen, &ServiceScreen::Close});
    screen.ShowLock();
    return screen;
}

void ServiceScreen::Describe(Fields& fields) {
    fields.Link(FIELD(_closeButton));
    fields.OptionalLink(FIELD(_countdownText));
}

// After the game's own turn, so that the back key which closes the screen is not also the game's.
void ServiceScreen::OnAfterFrame() {
    // The opening frame does not count, so a back key that went down in it cannot close the screen
    // at once.
    if (Time::Current().frame == _openingFrame) return;
    _lockedSeconds -= Time::UnscaledDelta();
    ShowLock();
    if (_lockedSeconds <= 0 && _topmost == this && Input().WentDown(Key::Back)) Close();
}

void ServiceScreen::ShowLock() {
    const bool isLocked = _lockedSeconds > 0;
    _closeButton->SetShown(!isLocked);
    if (!_countdownText) return;
    _countdownText->node().parent()->SetShown(isLocked);
    // Rounded up, so 2.1 seconds left reads "3" and 0.4 reads "1"; a locked screen does not show
    // "0".
    if (isLocked) _countdownText->SetText(std::to_string(static_cast<int>(std::ceil(_lockedSeconds))));
}

void ServiceScreen::Close() {
    // Done before closed() runs, so that a listener which opens another screen stacks it on the
    // one beneath, not on this one.
    _topmost = _beneath;
    SetShown(false);
    node().Destroy();
    closed();
}

}  // namespace ostrela
