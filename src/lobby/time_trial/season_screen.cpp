/*
 * Runs the parts that the season's screens share. SetOpen shows or hides the screen and registers
 * the back key with it, while OnFrame rewrites the countdown about once a second. Derived screens
 * call ShowOwnRank with their own text and positions.
 */
#include "lobby/time_trial/season_screen.h"

#include <fmt/core.h>

#include "core/data/rank_percentile.h"
#include "core/text/localization_manager.h"
#include "core/text/number_text.h"
#include "core/ui/android_back_button_manager.h"
#include "core/ui/button_sound.h"
#include "core/ui/popup_ui_controller.h"
#include "platform/base/season.h"
#include "platform/scene/fields.h"
#include "platform/scene/time.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace ostrela {
namespace {

void ExplainSeasons() {
    Popup().SetOnOkPopupUI(Localized("POPUP_TAPJOYDELEY_TITLE"), Localized("POPUP_WEEKLY"));
}

}  // namespace

void SeasonScreen::Describe(Fields& fields) {
    fields.Link(FIELD(_closeButton));
    fields.Link(FIELD(_seasonEndInfoButton));
    fields.Link(FIELD(_seasonRemainTime));
    fields.Link(FIELD(_percentageText));
}

// The close button is linked here but not bound, so a derived screen has to bind it in its own
// OnCreate.
void SeasonScreen::OnCreate() {
    BindButton(*_seasonEndInfoButton, {this, ExplainSeasons});
}

void SeasonScreen::OnFrame() {
    _refreshTime -= Time::Delta();
    if (_refreshTime < 0) RefreshSeasonEndTime();
}

void SeasonScreen::SetOpen(bool isOn) {
    SetShown(isOn);
    // Removing the handler first, whichever way the screen goes, keeps a repeated opening from
    // registering it twice.
    BackKey().RemoveBackButtonEvent({this, &SeasonScreen::BackButtonEvent});
    if (!isOn) return;
    RefreshSeasonEndTime();
    BackKey().SetBackButtonEvent({this, &SeasonScreen::BackButtonEvent});
}

void SeasonScreen::BackButtonEvent() {
    SetOpen(false);
}

// A rank up to kLastTopRank stands alone; beyond it the percentage appears too, if RankPercentile
// gives one.
void SeasonScreen::ShowOwnRank(Text& rankText, int rank, int64_t rankSize, const RankPlaces& places) {
    const auto percentile = rank > kLastTopRank ? RankPercentile(rank, rankSize) : std::nullopt;
    rankText.SetText(rank > 0 ? fmt::format("#{}", rank) : "-");
    rankText.rect().SetAnchoredPosition(percentile ? places.abovePercentage : places.alone);
    _percentageText->SetShown(percentile.has_value());
    if (percentile) _percentageText->SetText(fmt::format("({}%)", *percentile));
}

void SeasonScreen::RefreshSeasonEndTime() {
    const Instant now = UtcNow();
    _seasonRemainTime->SetText(DaysCountdownText(static_cast<int>(SeasonEnd(now) - now)));
    // OnFrame counts this second down to the next refresh.
    _refreshTime = 1;
}

}  // namespace ostrela
