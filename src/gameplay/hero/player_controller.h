#pragma once

#include <string_view>
#include <vector>

#include "core/data/game_types.h"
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
class RunHost;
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

    // Loot. Moves the buff to the front of the list, starts it afresh and redraws the icons.
    void GrantBuff(ShrineType kind);
    // Adds the chest to the run's and announces it.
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

protected:
    void OnBound() override;
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    Ref<CameraController> _cameraCtrl;
};

inline PlayerController& Hero() {
    return *PlayerController::_sharedInstance;
}

}  // namespace ostrela
