/*
 * Sorts each contact by the player's state and the collider's tag, and hands it to a tile, floor
 * or fall handler. A hero in the middle of a jump can land on any of these, while one thrown by
 * the boss responds only to an arena floor. On a tile, the shared bookkeeping comes first and the
 * tile's type then picks the handler. Most handlers end in a PlayerController call that starts the
 * matching action, and some also record quest progress or saved data.
 */
#include "gameplay/hero/player_collision_controller.h"

#include <fmt/core.h>

#include "core/data/game_data_manager.h"
#include "core/data/waypoint_rules.h"
#include "gameplay/boss/boss_controller.h"
#include "gameplay/boss/boss_stage_controller.h"
#include "gameplay/hero/hero_rules.h"
#include "gameplay/hero/player_controller.h"
#include "gameplay/monsters/monster_controller.h"
#include "gameplay/path/target_tile_controller.h"
#include "gameplay/path/wheel_of_fortune_controller.h"
#include "gameplay/quests/quest_ui_controller.h"
#include "gameplay/run/game_manager.h"
#include "gameplay/run/run_host.h"
#include "platform/animation/particles.h"
#include "platform/physics/collider.h"
#include "platform/services/analytics.h"
#include "platform/storage/settings_store.h"

namespace ostrela {
namespace {

using State = PlayerController::PlayerState;
using TileType = TargetTileController::TileType;

Blow JudgeLandingOn(const TargetTileController& tile) {
    const float distance = glm::distance(Hero().node().position(), tile._monsterObj->position());
    // The reach includes the monster's own radius and the fatality buff, so the same distance can
    // be a Fatality on one monster and a Normal blow on another.
    return JudgeLanding(distance, Hero().StrikeReach(tile._monsterObj->Get<MonsterController>()));
}

void Fight(Blow blow) {
    PlayerController& hero = Hero();
    if (blow == Blow::Normal) {
        ++hero._normalAttackCnt;
        hero.SetAttackState();
    } else {
        ++(blow == Blow::Haymaker ? hero._haymakerCnt : hero._fatalityCnt);
        hero.FatalityAttackState(blow == Blow::Haymaker);
    }
    // Sent for every fight; the last argument tells whether the blow was better than Normal.
    SendAnalyticsEvent("Game", "Fatality Success", blow != Blow::Normal);
}

void ReachWaypoint(const TargetTileController& tile) {
    tile.node().Get<Particles>("WaypointEffectParticle").Play();
    // The stored level is read before the write below replaces it.
    const Waypoint reached = WaypointReachedAt(tile._index, GameDataManager::GetInt(GameDataID::WaypointLevel));
    // Level, distance and tile describe one waypoint, so they are written as a group; a mixture of
    // old and new values would point to the wrong place.
    Store().WriteTogether([&] {
        GameDataManager::SetGameData(GameDataID::WaypointLevel, reached.level);
        GameDataManager::SetGameData(GameDataID::WaypointDistance, reached.distance);
        GameDataManager::SetGameData(GameDataID::WaypointPos, reached.tile);
    });
    SendAnalyticsEvent("Game", "Waypoint Level", reached.level);
    CurrentRun()._isGetWaypoint = true;
    Hero().WaypointState();
}

void VisitShrine(ShrineType kind) {
    // Only the kind of shrine that the quest names moves it forward, but each visit has its effect
    // on the hero.
    if (GameDataManager::GetQuestShrineType() == kind) Quests().ProcessQuestClear(QuestType::GetShrine, 1);
    Hero().ShrineState(kind);
}

void StopWheel(const Node& tile) {
    // The pieces are measured at the moment of landing, and the one result goes to both the wheel
    // and the hero, so the two agree on it: 0 for the centre, 1 to 6 for a sector.
    const int outcome = WheelOutcome(LayoutOfWheel(tile), Hero().node().position());
    tile.Get<WheelOfFortuneController>().SetLandingState(outcome);
    Hero().LandingWheelOfFortune(outcome);
}

void PassLessonTile(const TargetTileController& tile) {
    const bool isEmpty = tile._tileType == TileType::TutorialEmptyTile;
    // The test for an empty tile comes first because JudgeLandingOn reads the tile's monster,
    // which an empty tile need not have.
    Hero().ClearTutorial(isEmpty, !isEmpty && JudgeLandingOn(tile) != Blow::Normal);
    tile.node().Child("Arrow").SetShown(false);
}

void LandOnTile(Collider& top) {
    // The collider belongs to a part of the tile; the controller sits on the root node.
    auto& tile = top.node().Root().Get<TargetTileController>();
    PlayerController& hero = Hero();
    // Saved before any handler runs, since an attack soon moves him from where he landed.
    hero._revivePos = hero.node().position();
    // Nothing stands on it to become his next target, and it leads nowhere.
    if (tile._tileType == TileType::FirstBossPortal) return;
    hero.LandOn(tile);

    // Only the kinds that break out of the switch count toward the step-stone quest.
    switch (tile._tileType) {
        case TileType::MonsterTile: Fight(JudgeLandingOn(tile)); break;
        case TileType::Waypoint: ReachWaypoint(tile); break;
        case TileType::Shrine: VisitShrine(tile._shrineType); break;
        case TileType::Chest: hero.FindChestState(tile._chestType); break;
        case TileType::Portal:
            // Switched off so that the portal cannot be entered by a second contact.
            top.SetEnabled(false);
            hero.PortalGetState();
            CurrentRun()._bossPortalTile = &tile;
            break;
        case TileType::KeyTile: return hero.TicketGetState(1);
        case TileType::WheelOfFortune: return StopWheel(tile.node());
        case TileType::TutorialEmptyTile:
        case TileType::TutorialMonsterTile: return PassLessonTile(tile);
        case TileType::FirstBossPortal: return;
    }
    Quests().ProcessReachStepStoneQuestClear(tile._index);
}

void LandOnFloor(Node& floor) {
    // The boss becomes the target first, because the landing sequence turns the hero toward his
    // target. CheckSafeLanding must come before the stage action, which raises the hero together
    // with the safe floors only if the landing was safe.
    Hero().SetNextTarget(Arena()._bossCtrl->node());
    Hero().LandingFloorState();
    Arena().CheckSafeLanding(floor);
    Arena().PlayBossStageAction();
}

// A tile touched in the same frame as the ground saves him.
Sequence CheckFall() {
    co_await NextFrame();
    // If another contact has taken him out of Jumping during that frame, the fall is dropped.
    if (Hero()._playerState == State::Jumping) Hero().DieByFalling();
}

}  // namespace

void PlayerCollisionController::OnContact(Collider& other) {
    const State state = Hero()._playerState;
    // Tested ahead of the Jumping check, which would otherwise discard this contact and leave him
    // lying where he was thrown.
    if (state == State::HitByBoss && other.tag() == "BossStageFloor") return Hero().RecoveryInBossStage();
    // The first thing that he touches ends the jump, so one landing is never resolved twice.
    if (state != State::Jumping) return;

    if (other.tag() == "StepstoneTag") {
        LandOnTile(other);
    } else if (other.tag() == "BossStageFloor") {
        LandOnFloor(other.node());
    } else if (other.tag() == "GameOverColliderTag") {
        Start(CheckFall());
    }
}

void PlayerCollisionController::OnTrigger(Collider& other) {
    if (other.tag() != "PlayerEntranceTag") return;
    // Disabled before the entrance starts, so it fires once.
    other.SetEnabled(false);
    Hero().EntranceInstantDungeon(other.node().position());
}

WheelLayout LayoutOfWheel(const Node& tile) {
    WheelLayout wheel{};
    for (int i = 0; i < WheelLayout::kSectorCount; ++i) {
        // The numbered points must run round the hexagon in order, because WheelOutcome joins each
        // corner to the next and the last to the first. OutPoint0 becomes outcome 1.
        wheel.corners[i] = tile.Child(fmt::format("Anchor/HexaPoint{}", i)).position();
        wheel.sectors[i] = tile.Child(fmt::format("Anchor/OutPoint{}", i)).position();
    }
    return wheel;
}

}  // namespace ostrela
