/*
 * Carries the trigger along under the camera and sorts what touches it by tag: the hero may die of
 * it, and a monster's ragdoll counts towards a quest.
 */
#include "gameplay/world/floor_controller.h"

#include "gameplay/hero/player_controller.h"
#include "gameplay/quests/quest_ui_controller.h"
#include "gameplay/run/run_host.h"
#include "gameplay/world/camera_controller.h"
#include "platform/physics/collider.h"

namespace ostrela {

void FloorController::OnStart() {
    _mainCamera = &CameraRig().node();
}

void FloorController::OnFrame() {
    node().SetPosition(WithY(_mainCamera->position(), 0));
}

void FloorController::OnTrigger(Collider& other) {
    using enum PlayerController::PlayerState;
    if (other.tag() == "Player") {
        // In any other state the hero's touch is ignored, so standing or attacking this low does
        // not kill him.
        if (Hero()._playerState == Jumping || Hero()._playerState == HitByBoss) Hero().DieByFalling();
    } else if (other.tag() == "MonsterRagdoll") {
        Quests().ProcessQuestClear(QuestType::DroptheCorpse, 1);
    }
}

}  // namespace ostrela
