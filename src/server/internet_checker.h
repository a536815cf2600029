#pragma once

#include <optional>
#include <string>

#include "platform/scene/component.h"

namespace ostrela {

// Knows whether the device is online by fetching a page every few seconds, for as long as the game runs. A page that
// does not answer within the game server's time limit counts as offline.
class InternetChecker : public Component {
public:
    // Only the first call's address counts. Without one it is the probe's setting, or else the game server's.
    static InternetChecker& GetSharedInstance(std::optional<std::string> checkURL = std::nullopt);

    bool GetIsConnected() const { return _isConnected; }

private:
    void OnStart() override { Start(CheckConnection()); }
    Sequence CheckConnection();

    static inline Ref<InternetChecker> _instance;

    bool _isConnected = false;
    std::string _checkURL;
};

}  // namespace ostrela
