#pragma once

#include <string>

#include "platform/scene/callback.h"
#include "platform/scene/component.h"

namespace ostrela {

class Advertisement;

// Keeps one rewarded video loaded and shows it on request. It also loads an interstitial of its own, which nothing
// shows: only its reports reach the log.
class RewardedAdManager : public Component {
public:
    using VoidCallback = Callback<>;

    static RewardedAdManager& GetSharedInstance();

    // At most one of the two runs, once: the first when the video closes, the second at once when none is loaded.
    void ShowVideoAds(VoidCallback finishCallback, VoidCallback failedCallback);

private:
    void OnCreate() override;
    void RequestInterstitial();
    void RequestRewardBasedVideo();
    void HandleClosed();
    void HandleFailedToLoad(const std::string& message);
    void Conclude(VoidCallback outcome);

    static inline Ref<RewardedAdManager> _sharedInstance;

    Ref<Advertisement> interstitial;
    Ref<Advertisement> rewardBasedVideo;
    // From the showing of a video until it closes or a load fails.
    bool _isRewardedPlaying = false;
    VoidCallback _adFinishCallback;
    VoidCallback _adFailedCallback;
};

// Shows a rewarded video and runs `reward` when it closes, or else tells the player that there is none.
void OfferRewardedVideo(Callback<> reward);
void ShowNoVideoPopup(Callback<> okCallback = {});

}  // namespace ostrela
