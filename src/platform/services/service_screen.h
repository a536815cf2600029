#pragma once

#include <string_view>

#include "platform/scene/callback.h"
#include "platform/scene/component.h"

namespace ostrela {

class Button;
class Text;

// A screen that a service lays over the game. It has a canvas of its own above all others, outlasts scene loads, and
// takes every press and the back key until it is closed. It lives in real time.
class ServiceScreen final : public Component {
public:
    // For the first `lockedSeconds` a countdown stands in place of the close button.
    static ServiceScreen& Open(std::string_view prefabPath, float lockedSeconds = 0);
    static bool IsAnyOpen() { return static_cast<bool>(_topmost); }

    Event<> closed;

    void Describe(Fields& fields) override;

private:
    void OnAfterFrame() override;
    void ShowLock();
    void Close();

    static inline Ref<ServiceScreen> _topmost;

    Ref<Button> _closeButton;
    Ref<Text> _countdownText;
    Ref<ServiceScreen> _beneath;
    float _lockedSeconds = 0;
    uint64_t _openingFrame = 0;
};

}  // namespace ostrela
