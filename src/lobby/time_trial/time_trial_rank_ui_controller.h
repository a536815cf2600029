#pragma once

#include <cstdint>
#include <vector>

#include "lobby/time_trial/season_screen.h"
#include "server/account/authorize_manager.h"

namespace ostrela {

// The season's ranking: the server's rows in a scrolling list, under the player's own rank.
class TimeTrialRankUIController final : public SeasonScreen {
public:
    using Rank = AuthorizeManager::Rank;

    void Describe(Fields& fields) override;

    void SetOnOffTimeTrialRankUI(bool isOn) { SetOpen(isOn); }
    // Only the first answer in a scene counts.
    void SetTimeTrialRank(const std::vector<Rank>& rankList, int myRank, int64_t rankSize);

private:
    void OnCreate() override;

    bool isGetRank = false;
    Ref<Text> _myRankText;
    // The first row, of which the others are copies.
    Ref<Node> _rankingItem;
    Ref<Node> _emptyNotice;
};

}  // namespace ostrela
