/*
 * Moves the camera through the shots of a run. The setters pick a state and what to aim at, and
 * OnFrame then brings the camera a share of the remaining way toward that state's pose, so that
 * one shot glides into the next. States entered through EaseInto start with a smoothing of 0,
 * which the waiting and boss shots build up over time. The lobby and the boss stage's opening shot
 * are placed by their setters and left alone by OnFrame.
 */
#include "gameplay/world/camera_controller.h"

#include "gameplay/hero/player_controller.h"
#include "platform/base/random.h"
#include "platform/render/camera.h"
#include "platform/scene/fields.h"
#include "platform/scene/time.h"

namespace ostrela {
namespace {

constexpr Vec3 kLobbyPosition{0, 1.211f, 5.54f};
constexpr Vec3 kLobbyAngles{5.261383f, 180, 0};
// From where the hero arrives.
constexpr Vec3 kArrivalOffset{1.9f, 6.22f, -4.51f};
constexpr Vec3 kArrivalAngles{50, 340, 0};

// The farther the next tile, the higher the camera.
float WaitingHeight(float distanceAhead) {
    // A tile 9 ahead gives a height of 12 and one 15 ahead gives 18.6; there is no upper limit.
    return 12 + 1.1f * (distanceAhead - 9);
}

// The height replaces the point's own y instead of adding to it, so a jump does not carry the
// camera up and down.
Vec3 Behind(Vec3 point, float distance, float height) {
    return {point.x, height, point.z - distance};
}

}  // namespace

void CameraController::Describe(Fields& fields) {
    fields.Link(FIELD(_playerCtrl));
    fields.Link(FIELD(_cullingPlane));
}

Camera& CameraController::camera() const {
    return node().Get<Camera>();
}

void CameraController::OnCreate() {
    _sharedInstance = this;
    _cullingPlane->SetShown(true);
}

void CameraController::SetTheme(BackgroundTheme theme) {
    if (theme == BackgroundTheme::TimeTrial) return;
    node().SetPosition(kLobbyPosition);
    node().SetRotation(Euler(kLobbyAngles));
}

// Null means that there is no event tile to frame; FrameNextJump then goes by the next target
// alone.
void CameraController::SetWaitInputAngle(Node* eventTileTransform) {
    EaseInto(CameraState::WaitInput, eventTileTransform);
}

// The camera becomes the target's child at the target's own pose and rides along with it, since
// OnFrame does not touch it in this state.
void CameraController::SetBossStageStartAngle(Node& target) {
    EaseInto(CameraState::BossStageStartAngle, &target);
    node().SetParent(&target);
    node().SetLocalPosition(kZero);
    node().SetLocalRotation(kNoRotation);
}

void CameraController::SetBossEntranceAngle(Node& target) {
    EaseInto(CameraState::BossEntranceAngle, &target);
    // Lets go of the node that SetBossStageStartAngle hung the camera on, so the target's movement
    // no longer carries it.
    node().SetParent(nullptr);
}

void CameraController::SetBossStageWaitInputAngle(Node& target) {
    EaseInto(CameraState::BossStageWaitInput, &target);
}

void CameraController::SetBossStageBattleAngle(Node& target) {
    EaseInto(CameraState::BossStageBattleAngle, &target);
}

void CameraController::SetDeathAngle() {
    _cameraState = CameraState::Death;
    // Taken once, so the camera closes in on the place of death while its view follows the pelvis.
    _diePosition = _playerCtrl->node().position();
}

void CameraController::CameraShakeOn(Vec3 sensitivity, float duration) {
    _isShakeOn = true;
    _shakeSensitivity = sensitivity;
    _shakeTime = duration;
}

void CameraController::SetOnOffCamera(bool isOn) {
    camera().SetEnabled(isOn);
    node().Get<Camera>("PlayerUICamera").SetEnabled(isOn);
}

void CameraController::EaseInto(CameraState state, Node* target) {
    _cameraState = state;
    _targetTransform = target;
    _smoothValue = 0;
}

void CameraController::OnFrame() {
    // Called ahead of the switch, so the shake's time runs down even in states that make no use of
    // it.
    const Vec3 shake = NextShakeOffset();
    const Vec3 hero = _playerCtrl->node().position();
    switch (_cameraState) {
        case CameraState::MainMenu:
        case CameraState::BossStageStartAngle: break;
        case CameraState::WaitInput: FrameNextJump(hero); break;
        case CameraState::WaypointStartAction:
            // Set outright on each frame, without easing, because the arrival is a cut.
            node().SetPosition(_playerCtrl->_revivePos + kArrivalOffset);
            node().SetRotation(Euler(kArrivalAngles));
            break;
        case CameraState::Jumping:
            EaseTo(Behind(hero, 5, 15), 3);
            SwingToward(hero + 3.0f * kForward, 3);
            break;
        case CameraState::Attack:
            EaseTo(Behind(hero, 5, 15), 3);
            LookToward(hero + 2.0f * kForward, 3);
            break;
        case CameraState::FatalityAttack:
            EaseTo(Behind(hero + shake, 5, 7), 5);
            LookToward(hero + shake + 2.0f * kForward, 5);
            break;
        case CameraState::BossEntranceAngle:
        case CameraState::BossStageWaitInput:
        case CameraState::BossStageBattleAngle: FrameBossStage(_playerCtrl->node(), shake); break;
        case CameraState::Death:
            EaseTo(Behind(_diePosition, 3, 3), 1);
            SwingToward(_playerCtrl->GetPelvisTransform().position(), 3);
            break;
    }
}

Vec3 CameraController::NextShakeOffset() {
    // Checked before the time is taken off, so the frame that uses up the rest still shakes and
    // the next one stops.
    if (_shakeTime <= 0) _isShakeOn = false;
    if (!_isShakeOn) return kZero;
    _shakeTime -= Time::Delta();
    return Random().Direction() * _shakeSensitivity;
}

void CameraController::FrameNextJump(Vec3 hero) {
    Vec3 target = _playerCtrl->GetNextTarget().position();
    // An event tile moves the framed point halfway toward itself. If it lies beyond the next tile,
    // this also raises the camera, because the height goes by the distance to this point.
    if (_targetTransform) target = Lerp(target, _targetTransform->position(), 0.5f);
    const float sideways = (_targetTransform ? 0.5f : 0.3f) * (target.x - hero.x);

    EaseTo(Behind(hero, 6, WaitingHeight(target.z - hero.z)), 3 * _smoothValue);
    LookToward(hero + Vec3(sideways, 0, 0.4f * node().position().y), 1.5f * _smoothValue);
    GrowSmoothing(1);
}

void CameraController::FrameBossStage(const Node& hero, Vec3 shake) {
    const Vec3 position = hero.position();
    if (_cameraState == CameraState::BossEntranceAngle) {
        EaseTo({position.x - 3, 10, position.z}, 5 * _smoothValue);
        LookToward(_targetTransform->position() + 2.5f * kUp + 2.0f * shake, 5 * _smoothValue);
        GrowSmoothing(0.5f);
    } else if (_cameraState == CameraState::BossStageWaitInput) {
        EaseTo(position + 25.0f * kUp - 5.0f * hero.forward(), 3 * _smoothValue);
        LookToward(position + 7.0f * hero.forward(), 1.5f * _smoothValue);
        GrowSmoothing(1);
    } else {
        // The same shake goes into the camera's position and its look point, so the view is
        // shifted more than turned.
        EaseTo(position + hero.right() - 4.0f * hero.forward() + 6.0f * kUp + shake, 5 * _smoothValue);
        LookToward(_targetTransform->position() + kUp + shake, 5 * _smoothValue);
        GrowSmoothing(1);
    }
}

// At rate 3 and a frame of 0.02 seconds this covers 6 per cent of what is left, so the approach
// slows toward its end; at rate 0 the camera stands still.
void CameraController::EaseTo(Vec3 position, float rate) {
    node().SetPosition(Lerp(node().position(), position, Time::Delta() * rate));
}

// The way to the point is not normalised, so the camera turns faster toward what is farther off.
void CameraController::LookToward(Vec3 point, float rate) {
    node().SetForward(Lerp(node().forward(), point - node().position(), Time::Delta() * rate));
}

void CameraController::SwingToward(Vec3 point, float rate) {
    node().SetForward(Slerp(node().forward(), point - node().position(), Time::Delta() * rate));
}

// Takes about 1 second to build up at rate 1 and 2 seconds at rate 0.5; the last step may go
// slightly past 1.
void CameraController::GrowSmoothing(float rate) {
    if (_smoothValue < 1) _smoothValue += rate * Time::Delta();
}

}  // namespace ostrela
