#pragma once

#include <string>

#include "platform/scene/callback.h"
#include "platform/scene/component.h"

namespace ostrela {

// What a load asks the advertising service for. The offline service serves its one card to every request, so a request
// carries nothing more; it stands where a networked service would take its targeting.
struct AdRequest {};

// One unit of the advertising service. The service is offline: what it shows is a card with the game's own art. A load
// is good for one showing, and every event comes on a later frame than the call that led to it.
class Advertisement final : public Component {
public:
    // An interstitial can be closed at once, a rewarded video after three seconds.
    enum class Kind { Interstitial, RewardedVideo };

    Advertisement(Kind kind, std::string applicationId, std::string unitId);

    Event<> loaded;
    Event<const std::string&> failedToLoad;
    Event<> opened;
    // Of a rewarded video only. A reward has an amount and a type.
    Event<> started;
    Event<int, const std::string&> rewarded;
    Event<> closed;
    // The player left the game, the window losing its focus, while the advertisement was up.
    Event<> leftApplication;

    void Load(const AdRequest& request);
    bool isLoaded() const { return _isLoaded; }
    // Does nothing unless it is loaded.
    void Show();

private:
    void OnPause(bool isPaused) override;
    void FinishLoading();
    void ReportOpening();
    void ReportClosing();

    Kind _kind;
    std::string _applicationId;
    std::string _unitId;
    bool _isLoaded = false;
    bool _isShowing = false;
};

}  // namespace ostrela
