#pragma once

#include "platform/scene/component.h"
#include "platform/services/advertisement.h"

namespace ostrela {

// Keeps one interstitial advertisement loaded and shows it at every second count of a run's end. The game is silent
// while it is up.
class AdMobManager : public Component {
public:
    static AdMobManager& GetSharedInstance();

    // Called at the end of every run; it logs the showing that it asks for.
    void CountRunEnd();
    // Called once more at the end of a time trial, after its record.
    void CountTimeTrialRecord();
    // Does nothing when none is loaded.
    void SetOnInterstitialAd();

private:
    void OnCreate() override;
    // Raises the count, and tells whether it has come round to a showing.
    bool CountUp();
    void CreateInterstitial();
    void HandleOpened();
    void HandleClosed();
    Sequence SetOnOffSound(bool isOn);
    Sequence DelayInterstitialLoad();

    static inline Ref<AdMobManager> _sharedInstance;

    // Built with the service, and asked with every load.
    AdRequest _interstitialViewRequest;
    Ref<Advertisement> _interstitialAd;
    int _interstitialCoolTime = 0;
};

}  // namespace ostrela
