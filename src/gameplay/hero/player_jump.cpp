/*
 * Takes the hero through one jump, from waiting for a touch to settling on the tile he reached.
 * The player state gates the steps: a press counts only in WaitInput, the charge moves and a
 * release counts only in SetGauge, and Jumping ignores both. The gauge images are themselves the
 * store of the aim: the swinging background gives the direction and the fill amount gives the
 * power, and the release reads both to launch the body.
 */
#include "core/audio/audio_manager.h"
#include "core/data/game_data_manager.h"
#include "gameplay/hero/hero_rules.h"
#include "gameplay/hero/player_controller.h"
#include "gameplay/hero/player_parameter_controller.h"
#include "gameplay/path/target_tile_controller.h"
#include "gameplay/quests/quest_progress_ui_controller.h"
#include "gameplay/run/game_manager.h"
#include "gameplay/run/run_host.h"
#include "gameplay/run/run_hud.h"
#include "gameplay/world/camera_controller.h"
#include "platform/animation/animator.h"
#include "platform/animation/particles.h"
#include "platform/physics/body.h"
#include "platform/scene/time.h"
#include "platform/ui/image.h"

namespace ostrela {
namespace {

using Phase = GameManager::TutorialPhase;

constexpr std::string_view kSwingClip = "GaugeIdleAnimation";
constexpr float kStraightAheadSeconds = 0.5f;
constexpr float kCanvasUnitsPerWorldUnit = 134 * 0.86f;
constexpr float kGuideWidth = 14;
constexpr int kLastBeginnerLevel = 4;
// Where the first lesson's charge stops, which is right for its tile.
constexpr float kLessonCharge = 0.55f;

bool AimsForThePlayer(Phase phase) {
    return phase == Phase::FixedJumpPhase || phase == Phase::ThreeTimeFixedJumpPhase1 ||
           phase == Phase::ThreeTimeFixedJumpPhase2 || phase == Phase::ThreeTimeFixedJumpPhase3;
}

bool PromptsForAPress(Phase phase) {
    // The prompt to let go must outlast the press, so ProcessTouchUp stops that one.
    return phase != Phase::None && phase != Phase::WaitRelease && phase != Phase::NormalAttackEndPhase;
}

}  // namespace

void PlayerController::SetWaitInput(bool isDelay) {
    // A sequence that was already under way when he died may still ask for input.
    if (_playerState == PlayerState::Death) return;

    const GameManager& run = CurrentRun();
    if (run._clearCount == 0 && _paramCtrl->_characterLevel > 2) Hud().SetOnOffAdBuffUI(true);
    if (run._clearCount == 3) Hud().SetOnOffAdBuffUI(false);
    // The mode is not tested, so the remaining time must stay above 0 in the other modes as well.
    if (run._timeTrialRemainTime <= 0) {
        SetDieState(true);
    } else {
        Start(WaitInputAction(isDelay));
    }
}

Sequence PlayerController::WaitInputAction(bool isDelay) {
    TurnToTarget(0.2f);
    _animator->CrossFade("idle", 0.1f);
    Hud().SetOnOffNewbeeBuffIcon(_paramCtrl->_characterLevel <= kLastBeginnerLevel);
    // The short wait equals the 0.2 seconds of the turn, so he faces the target when the gauge
    // appears.
    co_await Seconds(isDelay ? 1 : 0.2f);

    Halt(PlayerState::WaitInput);
    ShowGauge();
    _fatalityBound->Play();
}

void PlayerController::ShowGauge() {
    _jumpingGaugeUI->SetShown(true);
    _fillSpeed = GaugeSpeed(CurrentRun()._clearCount - _reviveIndex);
    _jumpingGaugeFillImage->SetFillAmount(0);

    auto& swing = _jumpingGaugeBackgroundImage->node().Get<Animator>();
    const bool isFixed = AimsForThePlayer(CurrentRun()._tutorialPhase);
    if (isFixed) swing.SetPosition(kSwingClip, kStraightAheadSeconds);
    // Speed 0 holds the arrow straight ahead in the lessons; otherwise the swing runs at the same
    // speed as the charge.
    swing.SetSpeed(kSwingClip, isFixed ? 0 : _fillSpeed);
    swing.Play(kSwingClip);

    _dirGuideImage->SetEnabled(NeedsGuides());
    // The guide reaches as far as the target: at a distance of 2 it is about 230 canvas units
    // long.
    _dirGuideImage->rect().SetSize({kGuideWidth, DistanceToTarget() * kCanvasUnitsPerWorldUnit});
}

bool PlayerController::NeedsGuides() const {
    const GameManager& run = CurrentRun();
    // Levels up to 4 get guides outside the boss stage. Everyone gets them while the clear count
    // is 0 to 2, even there.
    return (_paramCtrl->_characterLevel <= kLastBeginnerLevel && !run._isBossStage) || run._clearCount <= 2;
}

float PlayerController::DistanceToTarget() const {
    return glm::distance(node().position(), _nextTargetTransform->position());
}

void PlayerController::ProcessTouchDown() {
    // After a revive or a retry he waits for input well before he is ready to jump.
    if (_playerState != PlayerState::WaitInput || !_jumpingGaugeUI->isShown()) return;

    // The arrow stops where it points now, and the release takes its direction from it.
    _jumpingGaugeBackgroundImage->node().Get<Animator>().SetSpeed(kSwingClip, 0);
    _jumpingGaugeFillImage->SetFillAmount(0);
    _isFill = true;
    _playerState = PlayerState::SetGauge;
    _gameUICtrl->_questProgressUICtrl->QuestProgressUIOff();
    if (PromptsForAPress(CurrentRun()._tutorialPhase)) Hud().StopTutorialUI();

    const float gaugeLength = _jumpingGaugeFillImage->rect().size().y;
    _dirGuideImage->SetEnabled(false);
    _powerGuideImage->SetEnabled(NeedsGuides());
    // The offset is measured from the gauge's middle. On a gauge 200 long, a needed charge of 0.75
    // puts the mark 50 above it and one of 0.5 puts it right there.
    _powerGuideImage->rect().SetAnchoredPosition({0, (ChargeFor(DistanceToTarget()) - 0.5f) * gaugeLength});
}

void PlayerController::OnFrame() {
    if (_playerState != PlayerState::SetGauge) return;

    const float step = Time::Delta() * _fillSpeed;
    float charge = _jumpingGaugeFillImage->fillAmount() + (_isFill ? step : -step);
    const Phase phase = CurrentRun()._tutorialPhase;
    // The charge is held at this value in both phases for as long as the touch lasts.
    if (charge >= kLessonCharge && (phase == Phase::FixedJumpPhase || phase == Phase::WaitRelease)) {
        charge = kLessonCharge;
        if (phase == Phase::FixedJumpPhase) {
            // This must move the phase on, or the prompt would start again each frame.
            CurrentRun().ProgressTutorial();
            Hud().PlayTutorialUI(1, 0.1f);
        }
    }
    // The charge runs up and down until the release: a value of 1.02 turns it downwards, and one
    // of -0.01 turns it up again.
    _isFill = _isFill ? charge < 1 : charge <= 0;
    _jumpingGaugeFillImage->SetFillAmount(charge);
}

void PlayerController::ProcessTouchUp() {
    // A release whose press was not accepted does nothing.
    if (_playerState != PlayerState::SetGauge) return;

    GameDataManager::AddAchievementCount(AchievementID::Jump);
    _animator->CrossFade("jump_00", 0.1f);
    Start(PassThroughGround());
    _playerState = PlayerState::Jumping;

    const Vec3 arrow = _jumpingGaugeBackgroundImage->node().up();
    // Halt left the body kinematic, and it must be freed to fly under gravity.
    _body->SetKinematic(false);
    _body->SetVelocity(LaunchVelocity(arrow, _jumpingGaugeFillImage->fillAmount(), _gravity));
    node().SetForward(arrow);

    _jumpingGaugeUI->SetShown(false);
    _powerGuideImage->SetEnabled(false);
    _cameraCtrl->SetJumpingAngle();
    PlaySound("Jump");
    _dustEffect->Play();
    if (CurrentRun()._tutorialPhase == Phase::WaitRelease) Hud().StopTutorialUI();
}

void PlayerController::LandOn(const TargetTileController& tile) {
    PlaySound("Landing");
    _dustEffect->Play();
    // The leaderboard score of a normal run is this index.
    _currTileIndex = tile._index;
    Hud().SetProgressUI();
    // On a portal the target stays the one he jumped for.
    if (tile._tileType != TargetTileController::TileType::Portal) _nextTargetTransform = tile._monsterObj;
}

}  // namespace ostrela
