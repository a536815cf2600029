// One turn of the fight: which floors are safe, where the hero landed, and the charge that follows.

#include <algorithm>

#include "core/audio/audio_manager.h"
#include "core/data/game_data_manager.h"
#include "core/data/progress_limits.h"
#include "gameplay/boss/arena_floor.h"
#include "gameplay/boss/boss_controller.h"
#include "gameplay/boss/boss_stage_controller.h"
#include "gameplay/hero/player_controller.h"
#include "gameplay/hero/player_parameter_controller.h"
#include "gameplay/path/path_rules.h"
#include "gameplay/run/run_hud.h"
#include "gameplay/world/camera_controller.h"
#include "platform/base/log.h"

namespace ostrela {
namespace {

constexpr size_t kSafeFloorCount = 10;
// So many are drawn from the third of the floors that lie most nearly ahead of the hero.
constexpr size_t kFloorsAhead = 2;
// No floor is safe within this distance of the hero or the boss.
constexpr float kClearance = 5;
// How far a safe floor stands out before it rises.
constexpr float kPlainLift = 0.2f;
constexpr float kBonusLift = 0.3f;

// Null when the bag has no floor left for it.
Ref<Node> PlaceMarker(Node& marker, std::vector<Ref<Node>>& bag) {
    if (bag.empty()) return nullptr;
    Ref<Node> floor = DrawFromBag(bag);
    marker.SetParent(floor.get());
    marker.SetLocalPosition({0, ArenaFloor::kHeight / 2, 0});
    marker.SetShown(true);
    ArenaFloor::Lift(*floor, ArenaFloor::kSunkY + kBonusLift);
    return floor;
}

}  // namespace

void BossStageController::PickSafeFloor() {
    Hud().SetOnOffAttackUpUI(false, 0, 0);
    SinkSafeFloors();
    std::ranges::stable_sort(_floorList,
                             [](const Ref<Node>& a, const Ref<Node>& b) { return floorSorting(*a, *b) < 0; });
    // A boss who has fallen has started the clear sequence already; before the last turn the next one is still laid
    // out around his corpse.
    if (_bossStageTurn == kTurnLimit) {
        if (_bossCtrl->_hp > 0) BossStageFailed();
        return;
    }

    _isSafeLanding = _isAttack2X = _isAttack3X = _isHeal = false;
    _landingFloor = nullptr;
    DrawSafeFloors();
    PlaceBonusMarkers();
}

void BossStageController::SinkSafeFloors() {
    for (const Ref<Node>& floor : _safeFloorList) {
        ArenaFloor::Lift(*floor, ArenaFloor::kSunkY);
        ArenaFloor::MarkSafe(*floor, false);
        _floorList.push_back(floor);
    }
    _safeFloorList.clear();
}

// By how far each lies from straight ahead of the hero.
int BossStageController::floorSorting(const Node& a, const Node& b) {
    const Node& hero = Hero().node();
    const float angleA = AngleBetween(a.position() - hero.position(), hero.forward());
    const float angleB = AngleBetween(b.position() - hero.position(), hero.forward());
    return angleA < angleB ? -1 : angleA > angleB ? 1 : 0;
}

void BossStageController::DrawSafeFloors() {
    const Node& hero = Hero().node();
    const auto candidatesAmong = [&](size_t count) {
        std::vector<Ref<Node>> candidates;
        std::copy_if(_floorList.begin(), _floorList.begin() + static_cast<ptrdiff_t>(count),
                     std::back_inserter(candidates), [&](const Ref<Node>& floor) {
                         const Vec3 top = WithY(floor->position(), 0);
                         return glm::distance(top, _bossCtrl->node().position()) > kClearance &&
                                glm::distance(top, hero.position()) > kClearance;
                     });
        return candidates;
    };

    while (_safeFloorList.size() < kSafeFloorCount) {
        auto candidates = candidatesAmong(_safeFloorList.size() < kFloorsAhead ? _floorList.size() / 3 : 0);
        if (candidates.empty()) candidates = candidatesAmong(_floorList.size());
        if (candidates.empty()) return;

        const Ref<Node> floor = DrawFromBag(candidates);
        std::erase(_floorList, floor);
        _safeFloorList.push_back(floor);
        ArenaFloor::MarkSafe(*floor, true);
    }
}

void BossStageController::PlaceBonusMarkers() {
    std::vector<Ref<Node>> unmarked = _safeFloorList;
    _attack2xUpTileTransform = PlaceMarker(*_attack2xUpTileEffect, unmarked);
    _attack3xUpTileTransform = PlaceMarker(*_attack3xUpTileEffect, unmarked);
    _healTileTransform = PlaceMarker(*_healTileEffect, unmarked);
    for (const Ref<Node>& floor : unmarked) ArenaFloor::Lift(*floor, ArenaFloor::kSunkY + kPlainLift);
}

void BossStageController::HideBonusMarkers() const {
    _attack2xUpTileEffect->SetShown(false);
    _attack3xUpTileEffect->SetShown(false);
    _healTileEffect->SetShown(false);
}

void BossStageController::CheckSafeLanding(Node& floor) {
    Log::Debug("Check Safe Landing");
    if (_isSafeLanding) return;
    for (const Ref<Node>& safeFloor : _safeFloorList) {
        if (safeFloor == &floor) {
            _landingFloor = safeFloor;
        } else {
            ArenaFloor::MarkSafe(*safeFloor, false);
        }
    }
    if (!_landingFloor) return;

    _isSafeLanding = true;
    _isAttack2X = _attack2xUpTileTransform == &floor;
    _isAttack3X = _attack3xUpTileTransform == &floor;
    _isHeal = _healTileTransform == &floor;
    if (attackMultiplier() == 1) return;

    GameDataManager::AddAchievementCount(AchievementID::GetMultiplePower);
    (_isAttack2X ? _attack2xUpTileEffect : _attack3xUpTileEffect)->SetShown(false);
    const float attack = static_cast<float>(Hero()._paramCtrl->GetAttack()) * Hero()._attackBonus;
    Hud().SetOnOffAttackUpUI(true, WholeCount(attack), WholeCount(attack * static_cast<float>(attackMultiplier())));
}

void BossStageController::PlayBossStageAction() {
    Start(StageAction());
}

Sequence BossStageController::StageAction() {
    co_await Seconds(0.5f);
    CameraRig().SetBossStageWaitInputAngle(_bossCtrl->node());
    co_await Seconds(1);
    for (const Ref<Node>& floor : _safeFloorList) ArenaFloor::Lift(*floor, 0);
    PlaySound("Rise Platform");
    if (_isSafeLanding) ArenaFloor::Lift(Hero().node(), ArenaFloor::kHeight);
    co_await Seconds(1.5f);
    CameraRig().SetBossStageBattleAngle(_bossCtrl->node());
    _bossCtrl->Attack();
}

// It is in neither list afterwards, and so out of play until the next visit.
void BossStageController::DestroyFloor(Node& floor) {
    PlaySound("Destroy Platform");
    ArenaFloor::Smash(floor);
    std::erase(_safeFloorList, &floor);
    if (_landingFloor == &floor) Hero().AttackToBossState();
}

}  // namespace ostrela
