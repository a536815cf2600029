/*
 * Plays the hero's part in the tutorial: landing on a tile, striking a monster, and dying.
 * ClearTutorial halts him and starts one of three sequences, which animate the action and move the
 * lesson on through GameManager or have it retried. A death waits three seconds before the retry,
 * and ReviveTutorialDieState puts him back into a state that waits for input.
 */
#include "gameplay/hero/player_controller.h"
#include "gameplay/monsters/monster_controller.h"
#include "gameplay/run/game_manager.h"
#include "gameplay/run/run_hud.h"
#include "platform/animation/animator.h"
#include "platform/animation/particles.h"

namespace ostrela {
namespace {

using Phase = GameManager::TutorialPhase;

// The last tile of each row of three. Reaching it ends the lesson, even if a tile was jumped over.
constexpr int kEndOfFixedRow = 4;
constexpr int kEndOfAimedRow = 8;

}  // namespace

void PlayerController::SetTutorialDieState() {
    // A second call while he lies dead would start another countdown and retry twice.
    if (_playerState == PlayerState::Death) return;
    Collapse();
    EnterDeath();
    Start(TutorialDieAction());
}

Sequence PlayerController::TutorialDieAction() {
    co_await Seconds(3);
    CurrentRun().RetryTutorial();
}

void PlayerController::ReviveTutorialDieState() {
    _playerState = PlayerState::WaitInput;
    SetOnOffRagdoll(false);
    _fatalityBound->SetShown(true);
}

void PlayerController::ClearTutorial(bool isEmpty, bool isFatality) {
    Halt(PlayerState::GetEventTile);
    if (isEmpty) {
        Start(TutorialStepAction());
    } else {
        Start(isFatality ? TutorialFatalityAction() : TutorialAttackAction());
    }
}

Sequence PlayerController::TutorialStepAction() {
    GameManager& run = CurrentRun();
    // He let go before the charge had stopped, and got there all the same.
    if (run._tutorialPhase == Phase::FixedJumpPhase) run.ProgressTutorial();
    // The phase is forced before the call to ProgressTutorial, which then leaves from the row's
    // last phase whatever phase he landed in.
    if (_currTileIndex == kEndOfFixedRow) run._tutorialPhase = Phase::ThreeTimeFixedJumpPhase3;
    if (_currTileIndex == kEndOfAimedRow) run._tutorialPhase = Phase::ThreeTimeControllJumpPhase3;
    run.ProgressTutorial();
    Crouch();
    Lower();
    co_await Seconds(0.3f);
    Stand();
}

Sequence PlayerController::TutorialAttackAction() {
    Crouch();
    Lower();
    co_await Seconds(0.3f);
    co_await DashAndSwing();

    const int damage = BlowDamage();
    // HitByPlayer returns the monster's own attack, even when this blow kills it, so the hero
    // takes a blow in exchange for his.
    TakeBlow(TargetMonster().HitByPlayer(damage));
    Hud().PlayAttackTextEffect(damage);
    if (CurrentRun()._tutorialPhase == Phase::NormalAttackPhase) CurrentRun().ProgressTutorial();
    co_await Seconds(0.2f);
    _animator->CrossFade("idle");
    co_await Seconds(0.5f);

    // That lesson asked for a Fatality.
    if (CurrentRun()._tutorialPhase == Phase::FatalityAttackPhase) {
        // Takes back the step onto the monster's tile before the retry.
        --_currTileIndex;
        CurrentRun().RetryTutorial();
    }
}

Sequence PlayerController::TutorialFatalityAction() {
    co_await StrikeAtMonster(0.2f);
    SlayTarget(false);
    co_await Seconds(0.1f);
    SetCombo(CurrentRun()._comboCount + 1);
    _animator->CrossFade("idle");
    co_await Seconds(0.5f);
    // Comes last, once he has had time to return to idle.
    CurrentRun().ProgressTutorial();
}

}  // namespace ostrela
