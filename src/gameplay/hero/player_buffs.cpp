/*
 * Starts the shrine buffs and ends the counted ones. GrantBuff sets an effect and the number of
 * actions it lasts, and the CountDown methods take one off per action and undo the effect at zero.
 * The combat code calls them after the damage, life drain or gold of that action has been worked
 * out, so the last action still has its buff.
 */
#include <algorithm>

#include "gameplay/hero/player_controller.h"
#include "gameplay/run/game_manager.h"
#include "gameplay/run/run_hud.h"

namespace ostrela {
namespace {

// How many attacks each buff lasts.
constexpr int kAttackBuffActions = 5;
constexpr int kFatalityBuffActions = 3;
constexpr int kGoldBuffActions = 10;

}  // namespace

void PlayerController::GrantBuff(ShrineType kind) {
    // Erasing first keeps each kind in the list once, with the newest in front.
    std::erase(_earnedShrineList, kind);
    _earnedShrineList.insert(_earnedShrineList.begin(), kind);
    switch (kind) {
        case ShrineType::Attack:
            _attackBonus = 2;
            // Set, not added to: a second shrine after 3 attacks brings the count back to 5, not
            // to 7.
            _attackBonusCount = kAttackBuffActions;
            break;
        case ShrineType::Fatality:
        case ShrineType::FatalityDebuff:
            // Both kinds share one factor and one counter, so the later replaces the effect of the
            // earlier, and the countdown clears both entries.
            _fatalityBonus = kind == ShrineType::Fatality ? 2 : 0.5f;
            _fatalityBonusCount = kFatalityBuffActions;
            SetFatalityBounds();
            break;
        case ShrineType::Gold:
            _isGoldBonus = true;
            _goldBonusCount = kGoldBuffActions;
            // The drop chance is drawn together with the combo.
            Hud().SetComboCountUI(CurrentRun()._comboCount);
            break;
        case ShrineType::Xp:
            // Experience has no action counter, so CountDown does not end it.
            _isXpBonus = true;
            _xpBonus = 2;
            break;
        case ShrineType::Health:
        case ShrineType::Newbee: break;
    }
    Hud().SetBuffIconUI(true);
}

// Uses up one action of a buff that is running. True when that was its last.
bool PlayerController::CountDown(int& actionsLeft, std::initializer_list<ShrineType> entries) {
    // A counter at 0 means that no buff is running. True comes back only on the step from 1 to 0,
    // so callers reset the effect once.
    if (actionsLeft <= 0) return false;
    const bool hasEnded = --actionsLeft == 0;
    if (hasEnded) {
        for (const ShrineType entry : entries) std::erase(_earnedShrineList, entry);
    }
    Hud().SetBuffIconUI(false);
    return hasEnded;
}

void PlayerController::CountDownAttackBuff() {
    if (CountDown(_attackBonusCount, {ShrineType::Attack})) _attackBonus = 1;
}

void PlayerController::CountDownGoldBuff() {
    if (CountDown(_goldBonusCount, {ShrineType::Gold})) _isGoldBonus = false;
}

void PlayerController::CountDownFatalityBuff() {
    if (!CountDown(_fatalityBonusCount, {ShrineType::Fatality, ShrineType::FatalityDebuff})) return;
    _fatalityBonus = 1;
    // The bounds follow _fatalityBonus, so they are set again whenever it changes.
    SetFatalityBounds();
}

}  // namespace ostrela
