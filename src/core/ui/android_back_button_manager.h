#pragma once

#include <vector>

#include "platform/scene/callback.h"
#include "platform/scene/component.h"

namespace ostrela {

// Lets each open screen decide what the back key means. A screen pushes its handler when it opens and removes it when
// it closes. The key pops and runs the top handler; the bottom one is run but never popped.
class AndroidBackButtonManager : public Component {
public:
    using VoidCallback = Callback<>;

    static inline Ref<AndroidBackButtonManager> _sharedInstance;

    void SetBackButtonEvent(VoidCallback backButtonEvent);
    // Logs the handler's owner, and removes the lowest equal handler, so it must be a member function and not a lambda.
    void RemoveBackButtonEvent(const VoidCallback& backButtonEvent);
    void ClearBackButtonEvent();

    // Off during whatever the key must not interrupt.
    bool _isEnabled = true;

private:
    void OnBound() override;
    void OnFrame() override;

    std::vector<VoidCallback> _backButtonEventList;
};

// The short way to the game scene's stack.
inline AndroidBackButtonManager& BackKey() {
    return *AndroidBackButtonManager::_sharedInstance;
}

}  // namespace ostrela
