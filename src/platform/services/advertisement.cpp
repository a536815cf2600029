/*
 * Plays the part of an advertising service with a local card. Load answers on the next frame
 * through FinishLoading, Show lays a ServiceScreen over the game, and the screen's closed event
 * leads to ReportClosing. Two flags carry the state between these steps: one for a load not yet
 * used, one for a card now up.
 */
#include "platform/services/advertisement.h"

#include "platform/base/setting.h"
#include "platform/services/service_screen.h"

namespace ostrela {
namespace {

constexpr float kVideoSeconds = 3;

}  // namespace

Advertisement::Advertisement(Kind kind, std::string applicationId, std::string unitId)
    : _kind(kind), _applicationId(std::move(applicationId)), _unitId(std::move(unitId)) {}

void Advertisement::Load(const AdRequest& /*request*/) {
    CallNextFrame({this, &Advertisement::FinishLoading});
}

void Advertisement::FinishLoading() {
    if (_applicationId.empty() || _unitId.empty()) return failedToLoad("an identifier is not set");
    if (Setting("OSTRELA_AD_FAIL_LOADS") == "1") return failedToLoad("loads are set to fail");
    _isLoaded = true;
    loaded();
}

void Advertisement::Show() {
    // Uses up the load, so a second Show does nothing until another load succeeds.
    if (!std::exchange(_isLoaded, false)) return;
    _isShowing = true;
    const float lockedSeconds = _kind == Kind::RewardedVideo ? kVideoSeconds : 0;
    ServiceScreen::Open("Prefab/Services/Advertisement", lockedSeconds)
        .closed.Add({this, &Advertisement::ReportClosing});
    CallNextFrame({this, &Advertisement::ReportOpening});
}

void Advertisement::ReportOpening() {
    opened();
    if (_kind == Kind::RewardedVideo) started();
}

void Advertisement::OnPause(bool isPaused) {
    if (isPaused && _isShowing) leftApplication();
}

void Advertisement::ReportClosing() {
    // Cleared before the events, so that a handler which shows the next advertisement does not
    // have its flag undone.
    _isShowing = false;
    if (_kind == Kind::RewardedVideo) rewarded(1, "reward");
    closed();
}

}  // namespace ostrela
