#pragma once

#include <vector>

#include "core/data/game_types.h"
#include "gameplay/hero/hero_rules.h"
#include "gameplay/run/run_host.h"
#include "platform/scene/callback.h"
#include "platform/scene/component.h"

namespace ostrela {

class Animator;
class Body;
class CameraController;
class GetGemActionController;
class GetGoldActionController;
class Image;
class MonsterController;
class Particles;
class PlayerParameterController;
class TargetTileController;
class WeaponTrailController;

// The hero. He waits for a touch, charges while it is held and flies as a physics body when it is released;
// PlayerCollisionController decides from his contacts where he came down and enters one of the states below, whose
// sequence ends by asking the run driver for the next target. Nothing is ever reset: each run has a fresh scene.
class PlayerController final : public Component {
public:
    enum class PlayerState {
        MainMenu,
        WaitInput,
        SetGauge,
        Jumping,
        GetEventTile,
        Attack,
        FatalityAttackState,
        EntranceBossStage,
        WaitBossStageInput,
        WaitBossAttackState,
        AttackToBoss,
        HitByBoss,
        Death,
    };

    // Out of every camera's sight.
    static constexpr float kTeleportHeight = 30;

    static inline Ref<PlayerController> _sharedInstance;

    void Describe(Fields& fields) override;

    // Statistics and looks.
    void SetPlayerStat();
    void SetCostume();
    void SetFatalityBounds();
    Node& GetPelvisTransform() const;
    // 0 springs up out of sight, 1 drops to the ground, 2 cheers and 3 stands.
    void PlayWaypointStartAction(int step);

    // The jump.
    void SetNextTarget(Node& target) { _nextTargetTransform = &target; }
    Node& GetNextTarget() const { return *_nextTargetTransform; }
    // Ends the run instead when the time trial's clock has run out.
    void SetWaitInput(bool isDelay);
    void ProcessTouchDown();
    void ProcessTouchUp();
    // How near the monster he must come down to strike it dead.
    float StrikeReach(const MonsterController& monster) const;

    // What a landing leads to.
    void LandOn(const TargetTileController& tile);
    void SetAttackState();
    void FatalityAttackState(bool isHaymaker);
    void WaypointState();
    void ShrineState(ShrineType kind);
    void FindChestState(ChestType kind);
    void TicketGetState(int count);
    void LandingWheelOfFortune(int outcome);
    void PortalGetState();
    void ClearTutorial(bool isEmpty, bool isFatality);

    // Moves the buff to the front of the list, starts it afresh and redraws the icons.
    void GrantBuff(ShrineType kind);
    // Adds the chest to the run's and announces it. It is stored with the run's gold when the run ends, or at once
    // after that.
    void GrantChest(ChestType kind);
    // A coin has reached the counter.
    void CollectGold(int amount);

    // The boss stage.
    void EntranceInstantDungeon(Vec3 position);
    void LandingFloorState();
    void AttackToBossState();
    void HitByBoss();
    void RecoveryInBossStage();
    void ClearBoss();
    void InstantDungeonClear();

    // Death and the ways back.
    // A hurt from no blow in particular, which kills at once when it is enough.
    void SetDamage(int damage);
    // A fall, which ends the run or is tried again in the tutorial.
    void DieByFalling();
    void SetDieState(bool isRagdoll);
    void SetOnOffRagdoll(bool isOn);
    void ReviveOkButtonEvent();
    void ReviveCancelButtonEvent();
    void ReviveAdOkEvent();
    void SetTutorialDieState();
    void ReviveTutorialDieState();
    // From his death until a revive, and once the dungeon's boss stage has ended.
    bool isRunOver() const { return _isRunOver; }

    Ref<PlayerParameterController> _paramCtrl;
    PlayerState _playerState = PlayerState::MainMenu;
    Ref<Node> _nextTargetTransform;
    int _currTileIndex = 0;

    Ref<Node> _jumpingGaugeUI;
    Ref<Image> _jumpingGaugeBackgroundImage;
    Ref<Image> _jumpingGaugeFillImage;
    Ref<WeaponTrailController> _attackTrail;
    Ref<GetGemActionController> _getGemEffect;

    int _playerHp = 0;
    float _fatalityRadius = 0.75f;
    float _fatalityBonus = 1;
    int _fatalityBonusCount = 0;
    float _attackBonus = 1;
    int _attackBonusCount = 0;
    bool _isGoldBonus = false;
    int _goldBonusCount = 0;
    bool _isXpBonus = false;
    float _xpBonus = 1;
    // The active buffs, newest first.
    std::vector<ShrineType> _earnedShrineList;
    std::vector<ChestType> _earnedChestList;

    // Where he last touched a tile.
    Vec3 _revivePos = kZero;
    bool _isInfiniteTrail = false;
    int _masterTicketCount = 0;
    int _normalAttackCnt = 0;
    int _fatalityCnt = 0;
    int _haymakerCnt = 0;
    float _timeTrialDuration = 0;

private:
    void OnBound() override;
    void OnStart() override;
    void OnFrame() override;

    // Poses and motions that the topics share.
    void Halt(PlayerState state);
    void Crouch();
    void Cheer();
    void Stand();
    void Lower();
    void TurnToTarget(float seconds);
    Sequence PassThroughGround();
    void AskForNextTarget();

    // Hit points.
    bool isAlive() const { return _playerState != PlayerState::Death && _playerHp > 0; }
    void ShowHp(int hp) const;
    void TakeBlow(int damage);
    void Heal(int amount);
    void Regenerate();
    void DrainLife(float amount);
    void HealGradually();
    Sequence PlayerGaugeRecharge(int targetHp);

    // The jump.
    Sequence WaitInputAction(bool isDelay);
    void ShowGauge();
    bool NeedsGuides() const;
    float DistanceToTarget() const;

    // Combat.
    MonsterController& TargetMonster() const;
    int BlowDamage(int multiplier = 1) const;
    Sequence SwingTrail(float seconds);
    Sequence DashAndSwing();
    Sequence WindUpStrike(float seconds);
    Sequence StrikeAtMonster(float swingSeconds);
    void PlayStrikeImpact();
    void SlayTarget(bool isHaymaker);
    void SetCombo(int count);
    Sequence FollowThrough(float goldFactor);
    Sequence DashToMonster();
    Sequence FatalityAttack(bool isHaymaker);
    Sequence ResumeRun(bool isLevelUp);

    // Loot and buffs.
    float KillGoldFactor() const;
    void RollGold(float factor);
    void DropGold(int amount);
    void StoreRunEarnings();
    bool GrantExperience();
    void GrantTickets(int count);
    bool CountDown(int& actionsLeft, std::initializer_list<ShrineType> entries);
    void CountDownAttackBuff();
    void CountDownGoldBuff();
    void CountDownFatalityBuff();

    // Event tiles.
    void StepOntoEventTile(bool isCrouched);
    Sequence WaypointAction();
    Sequence ShrineAction(ShrineType kind);
    Sequence TakePrize(Callback<> grant);
    void GrantShrine(ShrineType kind);
    void GrantWheelPrize(int outcome);

    // The boss stage.
    void BeginArenaFlyIn();
    Sequence PortalAction();
    Sequence DungeonEntranceAction();
    Sequence LandingFloorAction();
    Sequence AttackToBossAction();
    Sequence RecoveryAction();
    Sequence BeginNextTurn();
    Sequence ClearBossAction();

    // Death.
    void Collapse();
    void EnterDeath();
    void ReportRun() const;
    Sequence DeathAction();
    void OfferRevive();
    Sequence ReviveAction();

    // The tutorial.
    Sequence TutorialDieAction();
    Sequence TutorialStepAction();
    Sequence TutorialAttackAction();
    Sequence TutorialFatalityAction();

    Ref<Animator> _animator;
    Ref<Body> _body;
    Ref<Collider> _collider;
    Ref<CameraController> _cameraCtrl;
    Ref<RunHost> _gameUICtrl;
    Ref<Image> _dirGuideImage;
    Ref<Image> _powerGuideImage;
    Ref<Particles> _fatalityBound;
    Ref<GetGoldActionController> _getGoldEffect;
    Ref<Particles> _fatalityEffect;
    Ref<Particles> _candyFatalityEffect;
    Ref<Particles> _lifeDrainEffectParticle;
    Ref<Particles> _hpRegenEffectParticle;
    Ref<Particles> _hitEffect;
    Ref<Particles> _dustEffect;

    // Whether the charge is rising.
    bool _isFill = false;
    float _fillSpeed = 0.5f;
    // That of the launch, which the physics world's must match for him to land where he aims.
    float _gravity = kGravity;
    // The gauge's speed counts its cleared actions from the revive offer.
    int _reviveCount = 0;
    int _reviveIndex = 0;
    bool _isRunOver = false;
    // How much of the run's gold is in the store already, and how many of the last chests in the list are not.
    int _storedGoldCount = 0;
    size_t _unstoredChestCount = 0;
};

inline PlayerController& Hero() {
    return *PlayerController::_sharedInstance;
}

}  // namespace ostrela
