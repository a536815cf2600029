/*
 * Builds a tile of the path, puts on it what its type calls for, and takes it away again once the
 * hero has left it behind. CreateTile spawns the tile's node, hands its component the player, type
 * and number, and then has Furnish place the monster or object. The removal sequence starts along
 * the way and polls until the tile is passed, then takes it off the run's list before destroying
 * it.
 */
#include "gameplay/path/target_tile_controller.h"

#include <string>

#include <fmt/core.h>

#include "gameplay/hero/player_controller.h"
#include "gameplay/monsters/monster_controller.h"
#include "gameplay/path/path_rules.h"
#include "gameplay/path/wheel_of_fortune_controller.h"
#include "gameplay/run/game_manager.h"
#include "platform/scene/fields.h"
#include "platform/scene/scenes.h"

namespace ostrela {
namespace {

using TileType = TargetTileController::TileType;
using TutorialPhase = GameManager::TutorialPhase;

constexpr int kTileModelCount = 3;
// A tile is modelled along its own z, so this is the middle of its top.
constexpr Vec3 kTileTop{0, 0, 12};
// In a normal run, tiles numbered below this hold frogs alone.
constexpr int kFirstMixedMonsterIndex = 30;
// One draw in five, the last, brings a large chest.
constexpr int kChestsPerLargeChest = 5;
constexpr int kLargeChestDraw = kChestsPerLargeChest - 1;
constexpr float kRemovalDistance = 20;

struct TileLook {
    std::string prefab;
    float scale;
};

std::string AnyPillar() {
    return fmt::format("TargetTile{}", Random().Int(0, kTileModelCount));
}

// The scale drawn from the bands matters to monster tiles alone; the other types have fixed sizes.
// The default covers the tutorial tiles.
TileLook DrawLook(TileType type, float monsterTileScale) {
    switch (type) {
        case TileType::MonsterTile: return {AnyPillar(), monsterTileScale};
        case TileType::Waypoint: return {"Waypoint", 1};
        case TileType::WheelOfFortune: return {"WheelOfFortuneTile", 1};
        case TileType::Shrine:
        case TileType::Portal: return {"TargetTile0", 0.7f};
        case TileType::Chest: return {"TargetTile0", 0.55f};
        case TileType::KeyTile: return {AnyPillar(), 0.55f};
        default: return {AnyPillar(), 0.9f};
    }
}

MonsterType DrawMonsterType(int index) {
    if (CurrentRun()._gameMode == GameMode::Normal && index < kFirstMixedMonsterIndex) return MonsterType::Frog;
    const float draw = Random().Unit();
    return draw < 0.333f ? MonsterType::Goblin : draw < 0.666f ? MonsterType::Frog : MonsterType::Skeleton;
}

// The turn is multiplied in front of the rotation that the node already has, so it goes round the
// upright axis and a tile lying on its back stays that way.
void TurnAtRandom(Node& node) {
    node.SetRotation(Euler({0, Random().Unit() * 360, 0}) * node.rotation());
}

// Takes just the position of the place and sets no parent, so the tile's scale does not reach the
// monster, and whoever removes the tile must remove the monster as well.
Node& SpawnMonster(BackgroundTheme theme, MonsterType type, const Node& place) {
    Node& monster = Spawn(fmt::format("Prefab/Enemy/{}/{}", EnumName(theme), EnumName(type)), place.position());
    TurnAtRandom(monster);
    return monster;
}

// The object stays upright and keeps its size, although its tile lies on its back and is scaled.
Node& SpawnOn(Node& parent, std::string_view prefab, Vec3 localPosition) {
    Node& object = Spawn(prefab);
    object.SetParent(&parent);
    // Has to follow SetParent, because the position is measured in the parent's space.
    object.SetLocalPosition(localPosition);
    return object;
}

}  // namespace

void TargetTileController::Describe(Fields& fields) {
    // Furnish fills this link for most types after the prefab is spawned. It sets none for a
    // waypoint or a wheel, which keep what their prefab holds.
    fields.OptionalLink(FIELD(_monsterObj));
}

Node* TargetTileController::CreateTile(Node& playerTransform, BackgroundTheme theme, TileType tileType, Vec3 position,
                                       int createdIndex, int index, bool isWithEventTile) {
    if (tileType == TileType::FirstBossPortal) return nullptr;

    // Both draws are made for every type, although just monster tiles use the results.
    const float monsterTileScale = TileScale(createdIndex, index, Random().Int(0, 10), isWithEventTile);
    const std::string_view spawnPoint = SpawnPoint(createdIndex, index, Random().Int(0, 10));
    const TileLook look = DrawLook(tileType, monsterTileScale);

    Node& node = Spawn(fmt::format("Prefab/Background/{}/Tile/{}", EnumName(theme), look.prefab), position);
    // The tile's own z is its height, so it is left at 1: a tile of length 12 with its foot at -12
    // has its top at 0, whatever its width.
    node.SetLocalScale({look.scale, look.scale, 1});
    TurnAtRandom(node);

    auto& tile = node.Get<TargetTileController>();
    // Furnish reads the player, the type and the number, so all three must be set before it runs.
    tile._playerTransform = &playerTransform;
    tile.SetTileInfo(tileType, index);
    tile.Furnish(theme, spawnPoint);
    return &node;
}

void TargetTileController::SetTileInfo(TileType tileType, int index) {
    _tileType = tileType;
    _index = index;
    Start(RemoveOncePassed());
}

void TargetTileController::Furnish(BackgroundTheme theme, std::string_view spawnPoint) {
    switch (_tileType) {
        case TileType::MonsterTile: SetTileMonster(theme, spawnPoint); break;
        case TileType::Shrine:
            PlaceEventObject("Shrine_Obelisk", {0, 0, 0.1f});
            _shrineType = CurrentRun().DealShrine();
            // The obelisk has to be in place first, since the emblem is looked up among its
            // children by the name of the shrine type.
            _monsterObj->Child(fmt::format("Obelisk2/ShrineAnimationAnchor/{}Shrine", EnumName(_shrineType)))
                .SetShown(true);
            break;
        case TileType::Chest:
            _chestType = Random().Int(0, kChestsPerLargeChest) == kLargeChestDraw ? ChestType::Large : ChestType::Small;
            PlaceEventObject(fmt::format("{}Chest", EnumName(_chestType)));
            TurnAtRandom(*_monsterObj);
            break;
        case TileType::Portal: PlaceEventObject("Portal"); break;
        case TileType::KeyTile: PlaceEventObject("Ticket"); break;
        case TileType::WheelOfFortune: node().Get<WheelOfFortuneController>().SetIdleState(); break;
        case TileType::TutorialEmptyTile:
            // With no monster here, the spawn point itself serves as the hero's aim.
            _monsterObj = &node().Child("EasyPoint");
            PlaceTutorialArrow();
            break;
        case TileType::TutorialMonsterTile:
            SetTutorialMonster();
            PlaceTutorialArrow();
            break;
        case TileType::Waypoint:
        case TileType::FirstBossPortal: break;
    }
}

void TargetTileController::PlaceEventObject(std::string_view name, Vec3 localPosition) {
    const std::string prefab = fmt::format("Prefab/Background/Component/{}", name);
    _monsterObj = &SpawnOn(node().Child("EasyPoint"), prefab, localPosition);
}

void TargetTileController::PlaceTutorialArrow() {
    Node& arrow = SpawnOn(node(), "Prefab/Effect/Tutorial_Arrow", kTileTop);
    arrow.SetName("Arrow");
    // In this lesson the monster's own ring shows where to land.
    if (CurrentRun()._tutorialPhase == TutorialPhase::FatalityAttackPhase) arrow.Child("FatalityBound").SetShown(false);
}

void TargetTileController::SetTileMonster(BackgroundTheme theme, std::string_view spawnPoint) {
    const MonsterType type = DrawMonsterType(_index);
    const auto& places = node().Child(spawnPoint).children();
    // Picks one of the spawn point's children at random, so a tile prefab needs at least one under
    // each spawn point.
    const Node& place = *places[Random().Int(0, static_cast<int>(places.size()))];

    // A time trial borrows the forest's monsters, while its tiles keep their own theme.
    _monsterObj = &SpawnMonster(theme == BackgroundTheme::TimeTrial ? BackgroundTheme::Forest : theme, type, place);
    _monsterObj->Get<MonsterController>().SetMonster(*_playerTransform, _index);
}

void TargetTileController::SetTutorialMonster() {
    _monsterObj = &SpawnMonster(BackgroundTheme::Forest, MonsterType::Frog, node().Child("EasyPoint/Node0"));
    // Every tutorial phase but the normal attack one sets the monster up for a fatality.
    const bool isFatality = CurrentRun()._tutorialPhase != TutorialPhase::NormalAttackPhase;
    _monsterObj->Get<MonsterController>().SetTutorialMonster(*_playerTransform, isFatality);
}

Sequence TargetTileController::RemoveOncePassed() {
    // A hero in flight or dead may be far ahead of his target, or of the tile on which he will be revived.
    const auto isPassed = [this] {
        using enum PlayerController::PlayerState;
        // During the tutorial no tile removes itself, however far the hero has gone.
        if (CurrentRun()._tutorialPhase != TutorialPhase::None) return false;
        if (Hero()._playerState == Jumping || Hero()._playerState == Death) return false;
        return _playerTransform->position().z - node().position().z > kRemovalDistance;
    };
    do {
        // The wait comes before the first test, so a tile lasts at least half a second, and may
        // stay up to about that long after it is passed.
        co_await Seconds(0.5f);
    } while (!isPassed());

    // The run must let go of the tile before it is destroyed, or SetTarget could still come across
    // it in the list.
    CurrentRun().RemoveTile(node());
    // Only a monster tile's monster stands apart from its tile; what stands on the others goes with them.
    if (_tileType == TileType::MonsterTile && _monsterObj) _monsterObj->Destroy();
    node().Destroy();
}

}  // namespace ostrela
