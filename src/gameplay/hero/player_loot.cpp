/*
 * Brings the hero his gold, experience, chests and tickets. Gold takes two steps: RollGold settles
 * an amount that DropGold shows as coins, while CollectGold adds to the run's count. Gold and
 * chests stay with the run until it is over and then reach the store through StoreRunEarnings,
 * which later gains call again. Tickets are saved at once.
 */
#include "core/audio/audio_manager.h"
#include "core/constants.h"
#include "core/data/game_data_manager.h"
#include "core/equipment/unopened_chests.h"
#include "gameplay/hero/player_controller.h"
#include "gameplay/hero/player_parameter_controller.h"
#include "gameplay/monsters/monster_controller.h"
#include "gameplay/pickups/get_gold_action_controller.h"
#include "gameplay/quests/quest_ui_controller.h"
#include "gameplay/run/game_manager.h"
#include "gameplay/run/run_host.h"
#include "gameplay/run/run_hud.h"
#include "platform/base/random.h"
#include "platform/storage/settings_store.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace ostrela {

float PlayerController::KillGoldFactor() const {
    return static_cast<float>(_paramCtrl->_gemLevel[kYellowGem]) * 0.01f + 1;
}

void PlayerController::RollGold(float factor) {
    // Boost and combo are added up in per cent: a boost of 20 with a combo of 5 gives 0.25. A gold
    // bonus skips the roll.
    const float chance = (_paramCtrl->GetGoldBoost() + static_cast<float>(CurrentRun()._comboCount)) * 0.01f;
    if (!_isGoldBonus && Random().Unit() > chance) return;

    const int drawn = Random().Int(Constants::_goldAmount[0], Constants::_goldAmount[1]);
    // The fraction is cut off: a draw of 10 at a factor of 1.05 drops 10.
    const int amount = static_cast<int>(factor * static_cast<float>(drawn));
    DropGold(amount);
    GameDataManager::AddAchievementCount(AchievementID::EarnedGold, amount);
}

void PlayerController::DropGold(int amount) {
    PlaySound("CoinGet");
    const bool isTimeTrial = CurrentRun()._gameMode == GameMode::TimeTrial;
    Node& counter = isTimeTrial ? Hud()._timeTrialGoldImage->node() : Hud()._earnedGoldText->node();
    _getGoldEffect->node().SetPosition(_nextTargetTransform->position());
    _getGoldEffect->CreateCoin(amount, counter);
    Quests().ProcessQuestClear(QuestType::GetGold, amount);
}

void PlayerController::CollectGold(int amount) {
    CurrentRun()._goldCount += amount;
    Hud().AddGold(CurrentRun()._goldCount);
    if (_isRunOver) StoreRunEarnings();
}

// The run's gold and chests become the player's together. Stores only what has come since the last time: a run with a
// revive ends twice, and coins may arrive after the end.
void PlayerController::StoreRunEarnings() {
    Store().WriteTogether([this] {
        // A first end at 100 gold stores 100; a second at 130 adds 30.
        GameDataManager::AddGameData(GameDataID::Gold, CurrentRun()._goldCount - _storedGoldCount);
        KeepUnopenedChests(std::span(_earnedChestList).last(_unstoredChestCount));
    });
    // The marks move after the write, which needs their old values to find the difference.
    _storedGoldCount = CurrentRun()._goldCount;
    _unstoredChestCount = 0;
}

bool PlayerController::GrantExperience() {
    const MonsterController& monster = TargetMonster();
    const auto exp = static_cast<int64_t>(_xpBonus * static_cast<float>(monster._exp));
    const bool isLevelUp = _paramCtrl->AddExp(exp, monster._monsterLevel);
    Hud().SetPlayerExp();
    return isLevelUp;
}

void PlayerController::GrantChest(ChestType kind) {
    _earnedChestList.push_back(kind);
    // Counted before the store below, which would otherwise leave this chest out.
    ++_unstoredChestCount;
    if (_isRunOver) StoreRunEarnings();
    Hud().PlayGetChestUI(kind);
}

void PlayerController::GrantTickets(int count) {
    PlaySound("TicketGet");
    Hud().PlayGetMasterTicketUI(count);
    GameDataManager::AddTimeTrialCount(count);
    _masterTicketCount += count;
}

}  // namespace ostrela
