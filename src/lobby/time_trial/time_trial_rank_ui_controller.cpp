/*
 * Builds the ranking list from the server's answer. SetTimeTrialRank sizes the list, reuses the
 * linked row for the first entry and spawns the others under the same parent, and SetRankItemUI
 * fills each of them. The opening, the countdown and the own rank's layout come from SeasonScreen.
 */
#include "lobby/time_trial/time_trial_rank_ui_controller.h"

#include <utility>

#include <fmt/core.h>

#include "core/text/number_text.h"
#include "core/ui/sprite_change_controller.h"
#include "platform/scene/fields.h"
#include "platform/scene/scenes.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace ostrela {
namespace {

constexpr float kListWidth = 600;
constexpr float kRowPitch = 75;
constexpr float kListPadding = 10;
constexpr int kMedalCount = 3;

constexpr int kOddRow = 0;
constexpr int kEvenRow = 1;
constexpr int kOwnRow = 2;

void SetRankItemUI(Node& item, const AuthorizeManager::Rank& row, int myRank) {
    item.SetShown(true);
    // The stripe follows the rank's parity, not the row's place in the list, and the player's own
    // row overrides it.
    const int stripe = row.rank % 2 == 0 ? kEvenRow : kOddRow;
    item.Get<SpriteChangeController>().SetSprite(row.rank == myRank ? kOwnRow : stripe);
    item.Get<Text>("RankText").SetText(fmt::format("#{}", row.rank));
    item.Get<Text>("NickNameText").SetText(row.nickname);
    item.Get<Text>("DistanceText").SetText(DistanceText(row.score));
    if (row.rank >= 1 && row.rank <= kMedalCount) {
        item.Child("Medal").SetShown(true);
        // Ranks 1 to 3 map to sprites 0 to 2.
        item.Get<SpriteChangeController>("Medal").SetSprite(row.rank - 1);
    }
}

}  // namespace

void TimeTrialRankUIController::Describe(Fields& fields) {
    SeasonScreen::Describe(fields);
    fields.Link(FIELD(_myRankText));
    fields.Link(FIELD(_rankingItem));
    fields.Link(FIELD(_emptyNotice));
}

void TimeTrialRankUIController::OnCreate() {
    SeasonScreen::OnCreate();
    _closeButton->clicked.Add({this, &TimeTrialRankUIController::BackButtonEvent});
}

void TimeTrialRankUIController::SetTimeTrialRank(const std::vector<Rank>& rankList, int myRank, int64_t rankSize) {
    // The flag is set before the list is looked at, so an empty answer counts as the first one
    // too. It shows the notice and leaves the own rank as it was.
    if (std::exchange(isGetRank, true)) return;
    _emptyNotice->SetShown(rankList.empty());
    if (rankList.empty()) return;
    ShowOwnRank(*_myRankText, myRank, rankSize, {.alone = {8, 446}, .abovePercentage = {8, 460}});

    Node& list = *_rankingItem->parent();
    // Twenty rows make a height of 75 * 20 + 10 = 1510.
    list.Get<Rect>().SetSize({kListWidth, kRowPitch * static_cast<float>(rankList.size()) + kListPadding});
    const Vec2 top = _rankingItem->Get<Rect>().anchoredPosition();
    for (size_t index = 0; index < rankList.size(); ++index) {
        Node& item = index == 0 ? *_rankingItem : SpawnLike(*_rankingItem, &list);
        item.SetName(fmt::format("RankingItem{}", index));
        // Rows go downwards from the first one's place: index 3 sits 225 below it.
        item.Get<Rect>().SetAnchoredY(top.y - kRowPitch * static_cast<float>(index));
        SetRankItemUI(item, rankList[index], myRank);
    }
}

}  // namespace ostrela
