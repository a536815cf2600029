// Laying the path ahead of the hero, and choosing his next target on it.

#include <algorithm>

#include "core/data/game_data_manager.h"
#include "core/data/progress_limits.h"
#include "gameplay/hero/player_controller.h"
#include "gameplay/hero/player_parameter_controller.h"
#include "gameplay/path/path_rules.h"
#include "gameplay/run/game_manager.h"
#include "gameplay/world/background_manager.h"
#include "gameplay/world/camera_controller.h"

namespace ostrela {
namespace {

using TileType = TargetTileController::TileType;

constexpr float kPathAhead = 70;
constexpr int kTilesPerLongJump = 10;
// Event slots go round in threes, and the middle one is always a shrine.
constexpr int kEventCycle = 3;
constexpr int kShrineSlot = 1;

// Where the arena of a dungeon begins. The other measures of the course's end count from there.
constexpr float kLavaCourseEnd = 270;
constexpr float kShortCourseEnd = 50;
constexpr float kLastTileFarthest = 25;
constexpr float kLastTileNearest = 5;
constexpr float kArenaCentre = 10;

float DrawLoneTileX() {
    return Random().Unit() * 9 - 4.5f;
}

// The tiles of a pair stand 3 to 4 from the centre line.
float DrawPairedTileX(bool isLeft) {
    const float distance = 4 - Random().Unit();
    return isLeft ? -distance : distance;
}

bool IsJumpable(TileType type) {
    return type == TileType::MonsterTile || type == TileType::Waypoint || type == TileType::TutorialEmptyTile;
}

}  // namespace

int GameManager::WaypointTile() {
    return std::clamp(GameDataManager::GetInt(GameDataID::WaypointPos), 0, kFarthestTile);
}

int GameManager::NextWaypointIndex() {
    return WaypointTile() + std::min(GameDataManager::GetInt(GameDataID::WaypointDistance), kLongestWaypointDistance);
}

void GameManager::GenerateTargetTile() {
    if (!GameDataManager::GetIsTutorialClear()) return ProgressTutorial();

    const auto lastZ = [this] { return _tileTransformList.empty() ? 0 : NewestTile().position().z; };
    while (_tileTransformList.empty() || lastZ() - _playerTransform->position().z < kPathAhead) {
        if (EndDungeonIfDue()) return;
        AddStep(lastZ() + GetNextDistance(_createdIndex, _currTargetIndex));
    }
}

float GameManager::GetNextDistance(int createdIndex, int targetTileIndex) {
    const GapBand band = GapBandOf(createdIndex, targetTileIndex);
    if (band.hasLongJump) {
        if (createdIndex % kTilesPerLongJump == 0) {
            _longDistantIndex = createdIndex + Random().Int(0, kTilesPerLongJump);
        }
        if (createdIndex == _longDistantIndex) return kLongJump;
    }
    return Random().Float(band.shortest, band.longest);
}

// An event pair that is due on a waypoint's index comes one step later.
void GameManager::AddStep(float z) {
    if (_gameMode == GameMode::Normal && _currTargetIndex == NextWaypointIndex()) {
        AddTile(TileType::Waypoint, {DrawLoneTileX(), kWaypointFootY, z});
    } else if (_currTargetIndex >= _eventTileIndex) {
        AddEventPair(z);
    } else {
        AddTile(TileType::MonsterTile, {DrawLoneTileX(), kTileFootY, z});
    }
    CountTile();
}

void GameManager::AddEventPair(float z) {
    _eventTileIndex = _currTargetIndex + DrawEventGap();
    const TileType eventType = DealEventTile();

    const bool isMonsterLeft = Random().Unit() > 0.5f;
    Node& monsterTile = CreateTile(TileType::MonsterTile, {DrawPairedTileX(isMonsterLeft), kTileFootY, z}, true);
    AddTile(eventType, {DrawPairedTileX(!isMonsterLeft), kTileFootY, z + 1 - 2 * Random().Unit()});
    _tileTransformList.emplace_back(&monsterTile);
}

TileType GameManager::DealEventTile() {
    const int slot = _tileTypeIndex;
    _tileTypeIndex = (slot + 1) % kEventCycle;
    if (slot == kShrineSlot) return TileType::Shrine;

    if (_eventTileTypeIndexList.empty()) {
        _eventTileTypeIndexList = EventTileBag(_gameMode, _currTargetIndex, Hero()._paramCtrl->_characterLevel);
    }
    return DrawFromBag(_eventTileTypeIndexList);
}

ShrineType GameManager::DealShrine() {
    if (_shrineTileTypeIndexList.empty()) {
        _shrineTileTypeIndexList = {ShrineType::Attack, ShrineType::Health, ShrineType::Fatality, ShrineType::Gold};
    }
    return DrawFromBag(_shrineTileTypeIndexList);
}

// A dungeon's path ends with a hidden portal in the middle of the arena, which gives the last jump something to aim at.
bool GameManager::EndDungeonIfDue() {
    if (_gameMode != GameMode::InstantDungeon || _tileTransformList.empty()) return false;

    const bool isLava = _backgroundManager->_backgroundTheme == BackgroundTheme::InstantDungeonLava;
    const float end = isLava ? kLavaCourseEnd : kShortCourseEnd;
    const float z = NewestTile().position().z;
    if (z > end + kLastTileNearest) return true;
    if (z <= end - kLastTileFarthest || z >= end - kLastTileNearest) return false;

    if (z < end - kLongJump) AddTile(TileType::MonsterTile, {0, kTileFootY, (z + end) / 2});
    AddTile(TileType::Portal, {0, kTileFootY, end + kArenaCentre}).SetShown(false);
    return true;
}

Node& GameManager::CreateTile(TileType type, Vec3 position, bool isWithEventTile) const {
    return *TargetTileController::CreateTile(*_playerTransform, _backgroundManager->_backgroundTheme, type, position,
                                             _createdIndex, _currTargetIndex, isWithEventTile);
}

Node& GameManager::AddTile(TileType type, Vec3 position) {
    return *_tileTransformList.emplace_back(&CreateTile(type, position));
}

void GameManager::CountTile() {
    ++_currTargetIndex;
    ++_createdIndex;
}

void GameManager::RemoveTile(const Node& tile) {
    std::erase(_tileTransformList, &tile);
}

// Event tiles are never the target, but the last tile of a tutorial lesson or of a dungeon is, whatever it holds.
void GameManager::SetTarget(bool isDelay) {
    const TargetTileController* lastOther = nullptr;
    for (const Ref<Node>& tileNode : _tileTransformList) {
        const auto& tile = tileNode->Get<TargetTileController>();
        if (!IsJumpable(tile._tileType)) {
            lastOther = &tile;
        } else if (tile._index > Hero()._currTileIndex) {
            const bool isPaired = lastOther && lastOther->_index == tile._index;
            return AimAt(tile, isPaired ? &lastOther->node() : nullptr, isDelay);
        }
    }
    if (lastOther) AimAt(*lastOther, nullptr, isDelay);
}

void GameManager::AimAt(const TargetTileController& tile, Node* eventTile, bool isDelay) const {
    Hero().SetNextTarget(*tile._monsterObj);
    Hero().SetWaitInput(isDelay);
    // A time trial whose clock has run out ends in that wait, and keeps its death view.
    if (Hero()._playerState != PlayerController::PlayerState::Death) _cameraCtrl->SetWaitInputAngle(eventTile);
}

}  // namespace ostrela
