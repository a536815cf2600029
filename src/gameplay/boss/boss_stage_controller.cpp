// Building the arena, and the boss's entrance into it.

#include "gameplay/boss/boss_stage_controller.h"

#include <fmt/core.h>

#include "core/audio/audio_manager.h"
#include "gameplay/boss/arena_floor.h"
#include "gameplay/boss/boss_controller.h"
#include "gameplay/hero/player_controller.h"
#include "gameplay/run/game_manager.h"
#include "gameplay/run/run_hud.h"
#include "gameplay/world/camera_controller.h"
#include "platform/animation/animator.h"
#include "platform/scene/fields.h"
#include "platform/scene/scenes.h"
#include "platform/services/analytics.h"

namespace ostrela {
namespace {

constexpr int kGridSize = 8;
constexpr float kFloorWidth = 2.5f;
// Eight columns 2.5 apart run from here to 8.75, which centres the grid on its anchor.
constexpr float kFirstColumnX = -8.75f;
// The four that the boss lands on, from the back of the list so that each removal leaves the others in place.
constexpr int kCentreFloors[] = {36, 35, 28, 27};

constexpr Vec3 kLavaArenaPosition{-0.5f, 0.1f, 280};
constexpr Vec3 kForestBackdropPosition{-15, -12, -30};
constexpr Vec3 kBossLedge{-17.2f, 11.7f, 25.7f};
constexpr float kBossLedgeYaw = -210;

}  // namespace

void BossStageController::Describe(Fields& fields) {
    fields.Link(FIELD(_attack2xUpTileEffect));
    fields.Link(FIELD(_attack3xUpTileEffect));
    fields.Link(FIELD(_healTileEffect));
}

void BossStageController::OnCreate() {
    _sharedInstance = this;
}

void BossStageController::OnFrame() {
    if (!CurrentRun()._isBossStage) return;
    // A floor in play is in one of these lists, depending on whether it is safe this turn, so both
    // must be walked.
    for (const auto* floors : {&_floorList, &_safeFloorList}) {
        for (const Ref<Node>& floor : *floors) {
            ArenaFloor::VeilIfInTheWay(*floor, CameraRig().node().position(), Hero().node().position());
        }
    }
}

void BossStageController::InitBossStage(BackgroundTheme theme) {
    _isDisplayUI = false;
    _bossStageTurn = 0;
    Hud().SetBossLeftTurnUI(_bossStageTurn);
    _landingFloor = nullptr;
    _isSafeLanding = false;

    // Has to come before the calls below: ResetFloors looks the floors up under the anchor, and
    // WaitAt needs the boss that is spawned here.
    if (!_centerAnchor) BuildArena(theme);
    ResetFloors();
    HideBonusMarkers();
    // The last meeting left him sunk in the ground or high in the air, so he is put back on his
    // ledge each time.
    _bossCtrl->WaitAt(kBossLedge, Euler({0, kBossLedgeYaw, 0}));
}

void BossStageController::BuildArena(BackgroundTheme theme) {
    if (theme == BackgroundTheme::InstantDungeonLava) node().SetPosition(kLavaArenaPosition);
    const std::string_view themeName = EnumName(theme);
    _centerAnchor = &Spawn(fmt::format("Prefab/Background/{}/BossStage/BossStageFloorAnchor", themeName), &node());
    _cameraActionTransform = &_centerAnchor->Child("CameraNode");

    for (int row = 0; row < kGridSize; ++row) {
        // The rows belong to the anchor's prefab, which must hold Row0 to Row7; just the floors
        // are spawned.
        Node& rowNode = _centerAnchor->Child(fmt::format("Row{}", row));
        for (int column = 0; column < kGridSize; ++column) {
            Node& floor = Spawn("Prefab/Background/Forest/BossStage/Floor", &rowNode);
            // ResetFloors finds the floors again by these names.
            floor.SetName(fmt::format("Floor{}", column));
            floor.SetLocalPosition({kFirstColumnX + kFloorWidth * static_cast<float>(column), ArenaFloor::kSunkY, 0});
        }
    }
    // The lava's backdrop is part of the course.
    if (theme == BackgroundTheme::Forest) {
        _backgroundObj = &Spawn("Prefab/Background/Forest/Boss_Forest_End", _centerAnchor.get());
        _backgroundObj->SetLocalPosition(kForestBackdropPosition);
    }
    _bossCtrl = &Spawn(fmt::format("Prefab/Enemy/{}/Minotaurs", themeName), &node()).Get<BossController>();
}

void BossStageController::ResetFloors() {
    // Smashed floors have dropped out of the lists, but their nodes still exist. Emptying both
    // lists and walking the grid by name brings all 64 back, with none listed twice.
    _floorList.clear();
    _safeFloorList.clear();
    for (int index = 0; index < kGridSize * kGridSize; ++index) {
        // Index 27 is Row3/Floor3 and index 36 is Row4/Floor4. kCentreFloors relies on this
        // row-by-row order.
        Node& floor = _centerAnchor->Child(fmt::format("Row{}/Floor{}", index / kGridSize, index % kGridSize));
        ArenaFloor::Restore(floor);
        _floorList.emplace_back(&floor);
    }
}

void BossStageController::PlayBossStageCameraAction() {
    _centerAnchor->Get<Animator>().Play("BossStageEntranceAngle");
}

void BossStageController::PlayBossEntranceAction() {
    Start(EntranceAction());
    if (CurrentRun()._gameMode == GameMode::InstantDungeon) SendAnalyticsEvent("Dungeon", "Entrance Boss Stage", true);
}

Sequence BossStageController::EntranceAction() {
    // From here on OnFrame veils the floors that hide the hero; ReturnToPath clears the flag.
    CurrentRun()._isBossStage = true;
    // ReportOutcome uses this count to tell a first portal fight from later ones.
    ++_entranceCount;
    _bossCtrl->BossEntrance(*_centerAnchor);
    co_await Seconds(0.5f);
    CameraRig().SetBossEntranceAngle(_bossCtrl->node());
    co_await Seconds(0.5f);

    // The two waits add up to the one second of the boss's leap, so the shake and the smash fall
    // on his landing.
    CameraRig().CameraShakeOn({0, 0.5f, 0}, 0.5f);
    // The indices hold only while the list is still whole and in grid order, as ResetFloors left
    // it, so this must come before any safe floors are drawn.
    for (const int index : kCentreFloors) DestroyFloorAtIndex(index);
    PlaySound("Destroy Platform");
    // His own entrance takes three seconds and then a half-second turn. This wait ends four
    // seconds after he sprang, when both are over.
    co_await Seconds(3);

    Hud().SetOnOffBossLeftTurnUI(true);
    _isDisplayUI = true;
    CameraRig().SetBossStageWaitInputAngle(*_centerAnchor);
    // The first turn is prepared before the hero is given his next target, half a second later.
    PickSafeFloor();
    co_await Seconds(0.5f);
    Hero().SetNextTarget(*_centerAnchor);
    Hero().SetWaitInput(false);
}

void BossStageController::DestroyFloorAtIndex(int index) {
    Node& floor = *_floorList[index];
    // A floor's node stands at its foot, so adding the height puts the stones at its top. This
    // comes first because Smash moves the floor.
    ArenaFloor::Crash(floor.position() + ArenaFloor::kHeight * kUp);
    ArenaFloor::Smash(floor);
    // Everything behind the erased entry moves down by one: without 36, the old 37 becomes 36. A
    // caller with several indices must therefore start with the highest. Only the list entry goes;
    // the node stays for the next visit.
    _floorList.erase(_floorList.begin() + index);
}

}  // namespace ostrela
