/*
 * Plays a rewarded video for a caller and answers through one of two callbacks. ShowVideoAds
 * stores the pair, and the video's closed or failed event hands the matching one to Conclude,
 * which empties both before running it. A closed video also triggers the next load, so the same
 * Advertisement component serves again and again. The interstitial is loaded beside it at
 * creation, and its events are only logged.
 */
#include "core/services/rewarded_ad_manager.h"

#include "core/constants.h"
#include "core/text/localization_manager.h"
#include "core/ui/popup_ui_controller.h"
#include "platform/base/log.h"
#include "platform/base/setting.h"
#include "platform/services/advertisement.h"

namespace ostrela {

RewardedAdManager& RewardedAdManager::GetSharedInstance() {
    return KeptInstance(_sharedInstance);
}

// The video component sits on this node itself, whereas the interstitial gets a child node of its
// own. Handlers are attached before the first load, so that none of its reports is missed.
void RewardedAdManager::OnCreate() {
    RequestInterstitial();
    Advertisement& video = node().Add<Advertisement>(Advertisement::Kind::RewardedVideo, Setting(Constants::ADMOB_ID),
                                                     Setting(Constants::REWARD_VIDEO_ID));
    video.loaded.Add({this, [] { Log::Debug("HandleRewardBasedVideoLoaded event received"); }});
    video.opened.Add({this, [] { Log::Debug("HandleRewardBasedVideoOpened event received"); }});
    video.started.Add({this, [] { Log::Debug("HandleRewardBasedVideoStarted event received"); }});
    video.rewarded.Add({this, [](int amount, const std::string& type) {
                            Log::Debug("HandleRewardBasedVideoRewarded event received for {} {}", amount, type);
                        }});
    video.failedToLoad.Add({this, &RewardedAdManager::HandleFailedToLoad});
    video.closed.Add({this, &RewardedAdManager::HandleClosed});
    video.leftApplication.Add({this, [] { Log::Debug("HandleRewardBasedVideoLeftApplication event received"); }});
    // This must be set before the request below, which loads through it.
    rewardBasedVideo = &video;
    RequestRewardBasedVideo();
}

void RewardedAdManager::RequestInterstitial() {
    Advertisement& ad = Node::Create("Interstitial", &node())
                            .Add<Advertisement>(Advertisement::Kind::Interstitial, Setting(Constants::ADMOB_ID),
                                                Setting(Constants::INTERSTITIAL_ID));
    ad.loaded.Add({this, [] { Log::Debug("HandleAdLoaded event received"); }});
    ad.failedToLoad.Add({this, [](const std::string& message) {
                             Log::Debug("HandleFailedToReceiveAd event received with message: {}", message);
                         }});
    ad.opened.Add({this, [] { Log::Debug("HandleAdOpened event received"); }});
    ad.closed.Add({this, [] { Log::Debug("HandleAdClosed event received"); }});
    ad.leftApplication.Add({this, [] { Log::Debug("HandleAdLeavingApplication event received"); }});
    ad.Load(AdRequest{});
    interstitial = &ad;
}

void RewardedAdManager::RequestRewardBasedVideo() {
    rewardBasedVideo->Load(AdRequest{});
}

// When no video is loaded, the failure callback runs before this returns, and nothing is stored.
void RewardedAdManager::ShowVideoAds(VoidCallback finishCallback, VoidCallback failedCallback) {
    if (!rewardBasedVideo->isLoaded()) return failedCallback();
    // Both are stored before Show, so that they are in place when the video's events arrive.
    _adFinishCallback = std::move(finishCallback);
    _adFailedCallback = std::move(failedCallback);
    rewardBasedVideo->Show();
    _isRewardedPlaying = true;
}

// The caller gets its answer first, and only then is the next video requested. By that time the
// stored callbacks are empty, so the outcome of the new load belongs to no earlier request.
void RewardedAdManager::HandleClosed() {
    Log::Debug("HandleRewardBasedVideoClosed event received");
    _isRewardedPlaying = false;
    Conclude(_adFinishCallback);
    RequestRewardBasedVideo();
}

void RewardedAdManager::HandleFailedToLoad(const std::string& message) {
    Log::Debug("HandleRewardBasedVideoFailedToLoad event received with message: {}", message);
    _isRewardedPlaying = false;
    Conclude(_adFailedCallback);
}

// Both callbacks are dropped first, so that a load which fails later does not answer a request that is over.
void RewardedAdManager::Conclude(VoidCallback outcome) {
    // The parameter is a copy, so emptying the members, one of which was passed in, leaves the
    // callback that is about to run intact.
    _adFinishCallback = nullptr;
    _adFailedCallback = nullptr;
    // This runs last: if the callback asks for another video, the pair which that request stores
    // is not wiped here.
    outcome();
}

// The reward is tied to the caller's owner, the failure answer to the popup that shows it.
void OfferRewardedVideo(Callback<> reward) {
    RewardedAdManager::GetSharedInstance().ShowVideoAds(std::move(reward), {&Popup(), [] { ShowNoVideoPopup(); }});
}

void ShowNoVideoPopup(Callback<> okCallback) {
    Popup().SetOnOkPopupUI(Localized("POPUP_NOADV_TITLE"), Localized("POPUP_NOADV_TEXT"), std::move(okCallback));
}

}  // namespace ostrela
