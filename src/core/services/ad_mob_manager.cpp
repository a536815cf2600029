/*
 * Shows an interstitial when enough run ends have been counted, then replaces the used
 * advertisement with a new one. Both counting methods feed one counter, which starts again at each
 * showing. Creation loads the first advertisement. From then on its events drive the cycle:
 * opening silences the game, and closing restores the sound and starts the wait for the
 * replacement.
 */
#include "core/services/ad_mob_manager.h"

#include "core/audio/audio_manager.h"
#include "core/constants.h"
#include "platform/base/log.h"
#include "platform/base/setting.h"
#include "platform/services/advertisement.h"

namespace ostrela {
namespace {

constexpr int kRunEndsPerInterstitial = 2;

}  // namespace

AdMobManager& AdMobManager::GetSharedInstance() {
    return KeptInstance(_sharedInstance);
}

void AdMobManager::OnCreate() {
    CreateInterstitial();
}

void AdMobManager::CountRunEnd() {
    if (!CountUp()) return;
    Log::Debug("Play Interstitial");
    SetOnInterstitialAd();
}

void AdMobManager::CountTimeTrialRecord() {
    if (CountUp()) SetOnInterstitialAd();
}

// With a limit of 2, the first call raises the count to 1 and returns false; the second reaches 2,
// sets it back to 0 and returns true. A time trial that is counted through both public methods
// goes through a whole cycle by itself.
bool AdMobManager::CountUp() {
    if (++_interstitialCoolTime < kRunEndsPerInterstitial) return false;
    _interstitialCoolTime = 0;
    return true;
}

void AdMobManager::SetOnInterstitialAd() {
    _interstitialAd->Show();
}

void AdMobManager::CreateInterstitial() {
    Advertisement& ad = Node::Create("Interstitial", &node())
                            .Add<Advertisement>(Advertisement::Kind::Interstitial, Setting(Constants::ADMOB_ID),
                                                Setting(Constants::_interstitialAdId));
    ad.loaded.Add({this, [] { Log::Debug("Interstitial Ad Loaded"); }});
    ad.failedToLoad.Add({this, [](const std::string& why) { Log::Debug("Interstitial Ad Load Failed : {}", why); }});
    ad.opened.Add({this, &AdMobManager::HandleOpened});
    ad.closed.Add({this, &AdMobManager::HandleClosed});
    ad.Load(_interstitialViewRequest);
    _interstitialAd = &ad;
}

void AdMobManager::HandleOpened() {
    Log::Debug("Interstitial open");
    Start(SetOnOffSound(false));
}

// The two sequences run side by side: the sound returns after 0.1 seconds, the reload follows
// after one second.
void AdMobManager::HandleClosed() {
    Start(SetOnOffSound(true));
    Start(DelayInterstitialLoad());
}

Sequence AdMobManager::SetOnOffSound(bool isOn) {
    co_await Seconds(0.1f);
    AudioManager& audio = AudioManager::GetSharedInstance();
    audio.SetBgmVolume(isOn ? 1 : 0);
    // Effects stay at zero while the player has them muted, so closing an advertisement does not
    // undo that choice.
    audio.SetSfxVolume(isOn && !AudioManager::IsSfxMute() ? 1 : 0);
}

Sequence AdMobManager::DelayInterstitialLoad() {
    co_await Seconds(1);
    // The old node goes before CreateInterstitial points _interstitialAd at the new advertisement.
    _interstitialAd->node().Destroy();
    CreateInterstitial();
}

}  // namespace ostrela
