// How a fight ends: with the boss's chest or his escape, and then back on the path or at the dungeon's result.

#include <fmt/core.h>

#include "core/audio/audio_manager.h"
#include "core/data/game_data_manager.h"
#include "core/services/achievements.h"
#include "gameplay/boss/boss_controller.h"
#include "gameplay/boss/boss_stage_controller.h"
#include "gameplay/hero/player_controller.h"
#include "gameplay/run/game_manager.h"
#include "gameplay/run/run_host.h"
#include "gameplay/run/run_hud.h"
#include "gameplay/world/camera_controller.h"
#include "platform/animation/particles.h"
#include "platform/base/enum_names.h"
#include "platform/scene/scenes.h"
#include "platform/services/analytics.h"

namespace ostrela {
namespace {

// Nine units above the gate and five back along z.
constexpr Vec3 kCameraOnReturn{0, 9, -5};

bool IsDungeon() {
    return CurrentRun()._gameMode == GameMode::InstantDungeon;
}

ChestType BossChest() {
    return IsDungeon() ? ChestType::Great : ChestType::Large;
}

Node& SpawnPortalAbove(const Node& place) {
    return Spawn("Prefab/Effect/BossStagePortal", place.position() + 1.5f * kUp);
}

}  // namespace

void BossStageController::BossStageClear() {
    // Runs side by side with the boss's DieAction, which HitByPlayer starts straight afterwards,
    // so the waits of the two have to fit together.
    Start(ClearAction());
}

void BossStageController::BossStageFailed() {
    ReportOutcome(false);
    Start(IsDungeon() ? DungeonFailedAction() : PortalFailedAction());
}

Sequence BossStageController::ClearAction() {
    co_await Seconds(2);
    _isDisplayUI = false;
    Hud().SetOnOffBossLeftTurnUI(false);
    // With the level at 0 and his hit points already at 0 from the last blow, the next portal boss
    // is worked out afresh. The failed endings leave both alone, which is how one who escaped
    // keeps them.
    _bossCtrl->_bossLevel = 0;
    // Two seconds after the blow he still lies in place. DieAction sinks him after three, and a
    // chest placed then would go down with his position.
    const Ref<Node> chest = &PlaceChest();
    ReportOutcome(true);
    if (IsDungeon()) {
        GameDataManager::AddAchievementCount(AchievementID::RiverOfFlame_Clear);
    } else {
        UnlockAchievement(Achievement::BossClear);
    }
    CameraRig().SetBossStageBattleAngle(*chest);
    co_await Seconds(3);

    // Hidden and not yet destroyed, because a portal fight still needs its position for the way
    // out below.
    chest->SetShown(false);
    Hero().GrantChest(BossChest());
    Hero().ClearBoss();
    co_await Seconds(2);

    if (IsDungeon()) {
        StopMusic();
        Hero().InstantDungeonClear();
        co_return;
    }
    // Waits until the hero is back on the path, and only then is the chest destroyed.
    co_await LeaveThrough(&SpawnPortalAbove(*chest));
    chest->Destroy();
}

Node& BossStageController::PlaceChest() const {
    const Node& boss = _bossCtrl->node();
    // A little in front of the boss and slightly to his left, worked out from the way he faces
    // after his recoil.
    const Vec3 position = boss.position() + 1.2f * boss.forward() - 0.3f * boss.right();
    Node& chest = Spawn(fmt::format("Prefab/Background/Component/{}Chest", EnumName(BossChest())), position);
    // Looks at the hero's place at the chest's own height, so that it stays upright.
    chest.LookAt(WithY(Hero().node().position(), position.y));
    return chest;
}

Sequence BossStageController::DungeonFailedAction() {
    // The camera stays on the spot where he stood.
    Node& spot = Node::Create("BossEscapeSpot");
    spot.SetPosition(_bossCtrl->node().position() + kUp);
    CameraRig().SetBossStageBattleAngle(spot);
    co_await Seconds(2);
    _bossCtrl->Runaway();
    co_await Seconds(3);
    // A dungeon that was won ends through this same call. The difference between the two was
    // already reported in BossStageFailed.
    Hero().InstantDungeonClear();
}

Sequence BossStageController::PortalFailedAction() {
    // Spawned while the boss is still there, since it takes his place. Its particles are played
    // later, in LeaveThrough, when he has gone.
    const Ref<Node> portal = &SpawnPortalAbove(_bossCtrl->node());
    CameraRig().SetBossStageBattleAngle(*portal);
    co_await Seconds(2);
    Hud().SetOnOffBossLeftTurnUI(false);
    _bossCtrl->Runaway();
    co_await Seconds(3);
    _isDisplayUI = false;
    co_await LeaveThrough(portal);
}

Sequence BossStageController::LeaveThrough(Ref<Node> portal) {
    portal->Get<Particles>().Play();
    co_await Seconds(1);
    Host().ScreenFadeInOut(false);
    // Gives the fade time to cover the picture before the hero and the camera jump to the gate.
    // ReturnToPath then fades the other way.
    co_await Seconds(0.3f);
    ReturnToPath();
    portal->Destroy();
}

void BossStageController::ReturnToPath() {
    Host().ScreenFadeInOut(true);
    PlayMusic(Music::Run);

    GameManager& run = CurrentRun();
    // Read before _bossPortalTile is cleared below. Both ways to this point belong to portal
    // fights, as the dungeon's endings leave earlier, so the tile has to be set.
    const Node& gate = *run._bossPortalTile->_monsterObj;
    Hero().node().SetPosition(gate.position());
    CameraRig().node().SetPosition(gate.position() + kCameraOnReturn);
    CameraRig().node().LookAt(gate.position());
    gate.Child("ThemeChangePortal").SetShown(false);

    // Stops the veiling in OnFrame, which would otherwise go on for an arena that the hero has
    // left.
    run._isBossStage = false;
    run._bossPortalTile = nullptr;
    run.GenerateTargetTile();
    run.SetTarget(true);
    Hud().SetOnOffMinimap(true);
}

// Of a Normal run's fights, only the first is reported.
void BossStageController::ReportOutcome(bool isClear) const {
    // The entrance has raised the count by now, so the first fight reads 1. A second portal fight
    // reads 2 and sends nothing, while a dungeon's outcome is sent whatever the count.
    if (IsDungeon() || _entranceCount == 1) SendAnalyticsEvent(IsDungeon() ? "Dungeon" : "Game", "Boss Clear", isClear);
}

}  // namespace ostrela
