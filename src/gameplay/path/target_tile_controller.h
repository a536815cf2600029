#pragma once

#include <string_view>

#include "core/data/game_types.h"
#include "platform/scene/component.h"

namespace ostrela {

// One tile of the path: its place in the run and what stands on it. It removes itself once the hero is well past it.
class TargetTileController final : public Component {
public:
    using ChestType = ostrela::ChestType;
    using ShrineType = ostrela::ShrineType;

    enum class TileType {
        MonsterTile,
        Waypoint,
        Shrine,
        Chest,
        Portal,
        FirstBossPortal,
        TutorialEmptyTile,
        TutorialMonsterTile,
        KeyTile,
        WheelOfFortune,
    };

    // Builds a tile with its foot at `position`, and whatever stands on it. Null for FirstBossPortal, which has none.
    static Node* CreateTile(Node& playerTransform, BackgroundTheme theme, TileType tileType, Vec3 position,
                            int createdIndex, int index, bool isWithEventTile);

    void Describe(Fields& fields) override;

    // What stands on the tile, which the hero aims at. A monster is no child of its tile; everything else is.
    Ref<Node> _monsterObj;
    int _index = 0;
    TileType _tileType = TileType::MonsterTile;
    ChestType _chestType = ChestType::Small;
    ShrineType _shrineType = ShrineType::Attack;

private:
    void Furnish(BackgroundTheme theme, std::string_view spawnPoint);
    void PlaceEventObject(std::string_view name, Vec3 localPosition = kZero);
    void PlaceTutorialArrow();
    void SetTileInfo(TileType tileType, int index);
    void SetTileMonster(BackgroundTheme theme, std::string_view spawnPoint);
    void SetTutorialMonster();
    Sequence RemoveOncePassed();

    Ref<Node> _playerTransform;
};

}  // namespace ostrela
