#pragma once

#include "core/data/game_types.h"
#include "platform/scene/component.h"

namespace ostrela {

class Camera;
class PlayerController;

// The main camera. Gameplay asks it for a framing, and every frame it eases toward that framing of the hero.
class CameraController final : public Component {
public:
    enum class CameraState {
        MainMenu,
        WaitInput,
        WaypointStartAction,
        Jumping,
        Attack,
        FatalityAttack,
        BossStageStartAngle,
        BossEntranceAngle,
        BossStageWaitInput,
        BossStageBattleAngle,
        Death,
    };

    static inline Ref<CameraController> _sharedInstance;

    void Describe(Fields& fields) override;

    Camera& camera() const;
    CameraState state() const { return _cameraState; }

    // Takes the lobby's view, except in the time trial.
    void SetTheme(BackgroundTheme theme);
    // With an event tile, both tiles of the pair are framed.
    void SetWaitInputAngle(Node* eventTileTransform);
    void SetWaypointStartActionAngle() { _cameraState = CameraState::WaypointStartAction; }
    void SetJumpingAngle() { _cameraState = CameraState::Jumping; }
    void SetAttackAngle() { _cameraState = CameraState::Attack; }
    void SetFatalityAngle() { _cameraState = CameraState::FatalityAttack; }
    // Rides on the target until the boss's entrance.
    void SetBossStageStartAngle(Node& target);
    void SetBossEntranceAngle(Node& target);
    void SetBossStageWaitInputAngle(Node& target);
    void SetBossStageBattleAngle(Node& target);
    void SetDeathAngle();

    // Only the Fatality's framing and those that face the boss are shaken.
    void CameraShakeOn(Vec3 sensitivity, float duration);
    // Together with the camera that draws the jump gauge.
    void SetOnOffCamera(bool isOn);

private:
    void OnCreate() override;
    void OnFrame() override;

    void EaseInto(CameraState state, Node* target);
    Vec3 NextShakeOffset();
    void FrameNextJump(Vec3 hero);
    void FrameBossStage(const Node& hero, Vec3 shake);
    void EaseTo(Vec3 position, float rate);
    void LookToward(Vec3 point, float rate);
    void SwingToward(Vec3 point, float rate);
    void GrowSmoothing(float rate);

    CameraState _cameraState = CameraState::MainMenu;
    Ref<PlayerController> _playerCtrl;
    Ref<Node> _cullingPlane;
    // Grows from 0 to 1, so that a new framing starts from a still camera.
    float _smoothValue = 0;
    Vec3 _diePosition = kZero;
    bool _isShakeOn = false;
    Vec3 _shakeSensitivity = kZero;
    float _shakeTime = 0;
    // The second point of interest: the event tile of a pair, the boss or the arena's centre.
    Ref<Node> _targetTransform;
};

inline CameraController& CameraRig() {
    return *CameraController::_sharedInstance;
}

}  // namespace ostrela
