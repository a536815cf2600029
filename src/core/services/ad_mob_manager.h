#pragma once

#include "platform/scene/component.h"

namespace ostrela {

class Advertisement;

// Keeps one interstitial advertisement loaded and shows it at every second count of a run's end. The game is silent
// while it is up.
class AdMobManager : public Component {
public:
    static AdMobManager& GetSharedInstance();

    // Called at the end of every run, and once more after a time trial's record.
    void CountRunEnd();
    // Does nothing when none is loaded.
    void SetOnInterstitialAd();

private:
    void OnCreate() override;
    void CreateInterstitial();
    void HandleOpened();
    void HandleClosed();
    Sequence SetOnOffSound(bool isOn);
    Sequence DelayInterstitialLoad();

    static inline Ref<AdMobManager> _sharedInstance;

    Ref<Advertisement> _interstitialAd;
    int _interstitialCoolTime = 0;
};

}  // namespace ostrela
