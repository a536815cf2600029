#include <algorithm>
#include <cmath>

#include "core/data/progress_limits.h"
#include "gameplay/hero/player_controller.h"
#include "gameplay/hero/player_parameter_controller.h"
#include "gameplay/run/game_manager.h"
#include "gameplay/run/run_hud.h"
#include "platform/animation/particles.h"
#include "platform/scene/time.h"

namespace ostrela {

void PlayerController::ShowHp(int hp) const {
    Hud().SetPlayerHp(_paramCtrl->GetHealth(), std::max(hp, 0));
}

// Whether the blow was his last is for the caller to settle, in its own time.
void PlayerController::TakeBlow(int damage) {
    _playerHp -= damage;
    ShowHp(_playerHp);
    Hud().PlayDamageTextEffect(damage);
    Hud().PlayDamageEffect();
}

void PlayerController::SetDamage(int damage) {
    _playerHp -= damage;
    ShowHp(_playerHp);
    Hud().PlayDamageEffect();
    if (_playerHp <= 0) SetDieState(false);
}

void PlayerController::Heal(int amount) {
    _playerHp = std::min(CountPlus(_playerHp, amount), _paramCtrl->GetHealth());
    ShowHp(_playerHp);
}

void PlayerController::Regenerate() {
    const int amount = _paramCtrl->GetHpRegen();
    if (amount <= 0 || CurrentRun()._gameMode == GameMode::TimeTrial) return;
    Heal(amount);
    _hpRegenEffectParticle->Play();
    Hud().PlayHpRegenTextEffect(amount);
}

void PlayerController::DrainLife(float amount) {
    if (amount <= 0 || CurrentRun()._gameMode == GameMode::TimeTrial) return;
    const int drained = WholeCount(std::ceil(amount));
    Heal(drained);
    _lifeDrainEffectParticle->Play();
    Hud().PlayLifeDrainTextEffect(drained);
}

void PlayerController::HealGradually() {
    constexpr float kShareOfMaximum = 0.2f;
    const int amount = WholeCount(static_cast<float>(_paramCtrl->GetHealth()) * kShareOfMaximum);
    Hud().PlayHpRegenTextEffect(amount);
    Start(PlayerGaugeRecharge(std::min(CountPlus(_playerHp, amount), _paramCtrl->GetHealth())));
}

// The bar creeps up, and the hit points are his only once it has arrived. It works with the difference, so that blows
// and other healing may come meanwhile.
Sequence PlayerController::PlayerGaugeRecharge(int targetHp) {
    constexpr float kSnapDistance = 2;
    const int amount = CountPlus(targetHp, -_playerHp);
    const auto whole = static_cast<float>(amount);
    for (float shown = 0; shown < whole;) {
        shown = Lerp(shown, whole, Time::Delta());
        if (shown > whole - kSnapDistance) shown = whole;
        ShowHp(std::min(CountPlus(_playerHp, WholeCount(shown)), _paramCtrl->GetHealth()));
        co_await NextFrame();
        if (!isAlive()) co_return;
    }
    Heal(amount);
}

}  // namespace ostrela
