/*
 * Prepares the hero for a run and provides the short poses and motions that his jump, event tile
 * and revive sequences are built from. Binding publishes him as the shared instance and looks up
 * the components on his own node; the start then refills his hit points from his parameters and
 * dresses him. The helpers only start a tween, a clip or a state change and return at once, so the
 * calling sequence does the waiting.
 */
#include "gameplay/hero/player_controller.h"

#include "core/constants.h"
#include "gameplay/hero/player_costume_controller.h"
#include "gameplay/hero/player_parameter_controller.h"
#include "gameplay/hero/ragdoll.h"
#include "gameplay/hero/weapon_trail_controller.h"
#include "gameplay/pickups/get_gem_action_controller.h"
#include "gameplay/pickups/get_gold_action_controller.h"
#include "gameplay/run/game_manager.h"
#include "gameplay/run/run_hud.h"
#include "gameplay/world/camera_controller.h"
#include "platform/animation/animator.h"
#include "platform/animation/particles.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/scene/fields.h"
#include "platform/scene/tween.h"
#include "platform/ui/image.h"

namespace ostrela {
namespace {

constexpr float kPoseFadeSeconds = 0.15f;

}  // namespace

void PlayerController::Describe(Fields& fields) {
    // The parameter controller, animator, body and collider are absent from this list because
    // OnBound fetches them from the node.
    fields.Link(FIELD(_cameraCtrl));
    fields.Link(FIELD(_gameUICtrl));
    fields.Link(FIELD(_jumpingGaugeUI));
    fields.Link(FIELD(_jumpingGaugeBackgroundImage));
    fields.Link(FIELD(_jumpingGaugeFillImage));
    fields.Link(FIELD(_dirGuideImage));
    fields.Link(FIELD(_powerGuideImage));
    fields.Link(FIELD(_fatalityBound));
    fields.Link(FIELD(_attackTrail));
    fields.Link(FIELD(_getGoldEffect));
    fields.Link(FIELD(_getGemEffect));
    fields.Link(FIELD(_fatalityEffect));
    fields.Link(FIELD(_candyFatalityEffect));
    fields.Link(FIELD(_lifeDrainEffectParticle));
    fields.Link(FIELD(_hpRegenEffectParticle));
    fields.Link(FIELD(_hitEffect));
    fields.Link(FIELD(_dustEffect));
}

void PlayerController::OnBound() {
    // Hero() dereferences this without a check, so nothing may call it before he is bound.
    _sharedInstance = this;
    _paramCtrl = &node().Get<PlayerParameterController>();
    _animator = &node().Get<Animator>();
    _body = &node().Get<Body>();
    _collider = &node().Get<Collider>();
}

void PlayerController::OnStart() {
    SetCostume();
}

void PlayerController::SetPlayerStat() {
    // This sets the hit points to the maximum, so a call in the middle of a run also heals him
    // fully.
    _playerHp = _paramCtrl->GetHealth();
    // The radius is half the diameter: 1.5 gives 0.75, the value the field starts with.
    _fatalityRadius = _paramCtrl->GetFatalityDiameter() * 0.5f;
    SetFatalityBounds();
}

void PlayerController::SetCostume() {
    SetPlayerStat();
    Hud().SetPlayerExp();
    node().Get<PlayerCostumeController>().SetPlayerCostume();
}

void PlayerController::SetFatalityBounds() {
    // The size is computed only here, so a change of the bonus or the diameter shows once this is
    // called again.
    _fatalityBound->SetStartSize(Constants::_defaultBoundScale * _paramCtrl->GetFatalityDiameter() * _fatalityBonus);
}

Node& PlayerController::GetPelvisTransform() const {
    return node().Child(kPelvisBone);
}

void PlayerController::PlayWaypointStartAction(int step) {
    switch (step) {
        case 0:
            _animator->CrossFade("atk_05", kPoseFadeSeconds);
            // The rise waits for half a second of the clip and takes another half, so he is gone
            // after one second.
            Tween(node()).After(0.5f).MoveY(kTeleportHeight, 0.5f);
            break;
        case 1: Tween(node()).MoveY(0, 0.5f); break;
        case 2: _animator->CrossFade("win"); break;
        case 3: _animator->CrossFade("idle"); break;
        default: break;
    }
}

void PlayerController::Halt(PlayerState state) {
    _playerState = state;
    // A kinematic body ignores gravity and contacts, which leaves his position to the tweens that
    // follow.
    _body->SetKinematic(true);
    _body->SetVelocity(kZero);
}

void PlayerController::Crouch() {
    // The clip is moved to its middle before the fade, so that he starts out half-way through it.
    _animator->SetNormalizedPosition("jump_01", 0.5f);
    _animator->CrossFade("jump_01");
}

void PlayerController::Cheer() {
    _animator->CrossFade("win", kPoseFadeSeconds);
}

void PlayerController::Stand() {
    _animator->CrossFade("idle", kPoseFadeSeconds);
}

// A contact leaves him a little above or below the tile's top.
void PlayerController::Lower() {
    Tween(node()).MoveY(0, 0.1f);
}

// He stays upright, as a tilted gauge would throw the next jump off.
void PlayerController::TurnToTarget(float seconds) {
    Tween(node()).LookAt(WithY(_nextTargetTransform->position(), node().position().y), seconds);
}

// What he takes off from must not count as a landing.
Sequence PlayerController::PassThroughGround() {
    _collider->SetEnabled(false);
    co_await Seconds(0.3f);
    _collider->SetEnabled(true);
}

void PlayerController::AskForNextTarget() {
    // The tile must exist before it can become the target. A revive calls SetTarget alone and
    // generates no tile.
    CurrentRun().GenerateTargetTile();
    CurrentRun().SetTarget(false);
}

}  // namespace ostrela
