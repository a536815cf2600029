/*
 * Keeps a stack of back key handlers and runs the top one on a press. Nothing runs while this is
 * disabled, the stack is empty or a service screen is open.
 */
#include "core/ui/android_back_button_manager.h"

#include <algorithm>

#include "platform/base/fault.h"
#include "platform/base/log.h"
#include "platform/scene/input.h"
#include "platform/services/service_screen.h"

namespace ostrela {

void AndroidBackButtonManager::OnBound() {
    _sharedInstance = this;
}

void AndroidBackButtonManager::SetBackButtonEvent(VoidCallback backButtonEvent) {
    _backButtonEventList.push_back(std::move(backButtonEvent));
}

void AndroidBackButtonManager::RemoveBackButtonEvent(const VoidCallback& backButtonEvent) {
    const Object* owner = backButtonEvent.owner();
    Log::Debug("Removing the back handler of {}", owner ? TypeName(typeid(*owner)) : "a gone object");
    // A handler that the key has already popped is no longer found, and the list stays as it is.
    const auto found = std::ranges::find(_backButtonEventList, backButtonEvent);
    if (found != _backButtonEventList.end()) _backButtonEventList.erase(found);
}

void AndroidBackButtonManager::ClearBackButtonEvent() {
    _backButtonEventList.clear();
}

void AndroidBackButtonManager::OnFrame() {
    if (!_isEnabled || _backButtonEventList.empty() || ServiceScreen::IsAnyOpen()) return;
    if (!Input().WentDown(Key::Back)) return;
    // A copy is needed because the entry may be popped before the call, and the handler may itself
    // change the list.
    const VoidCallback top = _backButtonEventList.back();
    // With two handlers, the first press pops and runs the upper one; later presses run the lower
    // one and leave it in place.
    if (_backButtonEventList.size() > 1) _backButtonEventList.pop_back();
    top();
}

}  // namespace ostrela
