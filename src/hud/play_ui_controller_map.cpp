/*
 * Keeps the display in step with the world: panels over the boss, the monsters and the hero, and a
 * strip that maps the path ahead. World points pass through PlaceOver, which projects them with
 * the run's camera and adds a lift in canvas units. The boss and the path's monsters share the
 * same four panels. Panels and map icons with nothing to show are parked far above the canvas
 * instead of being switched off. Positions are computed afresh from the tiles and the hero at each
 * call.
 */
#include <optional>

#include <fmt/core.h>

#include "core/constants.h"
#include "core/text/localization_manager.h"
#include "core/ui/sprite_change_controller.h"
#include "core/ui/ui_helper.h"
#include "gameplay/boss/boss_controller.h"
#include "gameplay/boss/boss_stage_controller.h"
#include "gameplay/hero/player_controller.h"
#include "gameplay/monsters/monster_controller.h"
#include "gameplay/path/target_tile_controller.h"
#include "gameplay/run/game_manager.h"
#include "gameplay/world/camera_controller.h"
#include "hud/monster_info_ui_controller.h"
#include "hud/play_ui_controller.h"
#include "platform/scene/fields.h"
#include "platform/scene/time.h"
#include "platform/ui/canvas.h"

namespace ostrela {
namespace {

using TileType = TargetTileController::TileType;

constexpr float kPanelLift = 50;
// The top bar and the row of tallies under it take this much of the canvas from its top edge, and a panel's name
// reaches this far above its position.
constexpr float kTopBarsDepth = 149;
constexpr float kPanelTop = 34;
constexpr Vec2 kParkedPanel{0, 2000};
constexpr Vec2 kParkedIcon{0, 1000};
// So much of the path ahead fills the length of the strip.
constexpr float kMapReach = 50;
// Together with kMapReach this gives 10.7 canvas units per world unit, so a tile 20 ahead of the
// hero lies 214 up the strip.
constexpr float kMapLength = 535;
constexpr float kMapShownX = 46;
constexpr float kMapHiddenX = -50;

struct MapMark {
    // The index handed to the icon's SpriteChangeController.
    int sprite;
    // An event tile stands for its pair.
    size_t tileCount;
};

// Tile types without a mark give nullopt, and the caller then steps on by a single tile.
std::optional<MapMark> MarkOf(TileType type) {
    switch (type) {
        case TileType::MonsterTile: return MapMark{0, 1};
        case TileType::Shrine: return MapMark{1, 2};
        case TileType::Waypoint: return MapMark{2, 1};
        case TileType::Chest: return MapMark{3, 2};
        case TileType::Portal: return MapMark{4, 2};
        case TileType::KeyTile: return MapMark{5, 2};
        case TileType::WheelOfFortune: return MapMark{6, 2};
        default: return std::nullopt;
    }
}

// Null means the tile is of another type or its monster object is absent, so callers have to check
// before use.
const MonsterController* MonsterOn(const TargetTileController& tile) {
    const bool hasMonster = tile._tileType == TileType::MonsterTile && tile._monsterObj;
    return hasMonster ? &tile._monsterObj->Get<MonsterController>() : nullptr;
}

}  // namespace

void PlayUIController::DescribeMap(Fields& fields) {
    fields.Link(FIELD(_minimapUI));
    fields.Link(FIELD(_minimapTileTypeImage));
    fields.Link(FIELD(_monsterInfoUICtrl));
}

// The canvas y axis points up, so a positive lift raises the element.
void PlayUIController::PlaceOver(Rect& element, Vec3 point, float lift) {
    const Vec2 onCanvas = UIHelper::WorldToCanvas(Canvas::Of(element.node()), point, CameraRig().camera());
    element.SetAnchoredPosition(onCanvas + Vec2(0, lift));
}

void PlayUIController::PlaceBossPanel() {
    // All the panels are cleared first, so none stays behind from the path; the first is then
    // borrowed for the boss.
    for (const auto& panel : _monsterInfoUICtrl) panel->rect().SetAnchoredPosition(kParkedPanel);
    // The boss is dereferenced without a check of its own, so _bossCtrl must be set whenever this
    // flag is.
    if (Arena()._isDisplayUI) {
        const BossController& boss = *Arena()._bossCtrl;
        // The boss's height is added in the world, before projection, so its share on the canvas
        // shrinks with distance; the lift stays the same.
        PlaceOver(_monsterInfoUICtrl[0]->rect(), boss.node().position() + kUp * Constants::_bossHeight, kPanelLift);
        _monsterInfoUICtrl[0]->SetMonsterInfo(boss._name, boss._bossLevel, boss._maxHp, boss._hp);
    }
    if (_attackUpUI->node().isShown()) PlaceOver(*_attackUpUI, Hero().node().position() + kUp * 2.0f, kPanelLift);
}

void PlayUIController::PlaceMonsterPanels() {
    const auto& tiles = CurrentRun().GetTileTransform();
    // Without a path the panels stay where they were last put.
    if (tiles.empty()) return;
    // The camera is at the arena some seconds before the boss stage begins.
    const bool isPathInView = Hero()._playerState != PlayerController::PlayerState::EntranceBossStage;
    // Panel i belongs to tile i, so only monsters on the first four tiles can have one, and a tile
    // of another kind leaves its panel parked.
    for (size_t i = 0; i < _monsterInfoUICtrl.size(); ++i) {
        MonsterInfoUIController& panel = *_monsterInfoUICtrl[i];
        // The path may have fewer tiles than there are panels.
        const MonsterController* monster =
            i < tiles.size() ? MonsterOn(tiles[i]->Get<TargetTileController>()) : nullptr;
        if (!isPathInView || !monster || !monster->_isDisplayUI) {
            panel.rect().SetAnchoredPosition(kParkedPanel);
            continue;
        }
        // Type and theme serve as numbers below: the type indexes the height and name tables, and
        // the theme is appended to the name key. Renumbering either enum changes what is looked
        // up.
        const auto type = static_cast<size_t>(monster->_monsterType);
        const auto theme = static_cast<int>(monster->_themeType);
        // The panel is placed before the test because the test reads the resulting canvas
        // position.
        PlaceOver(panel.rect(), monster->node().position() + kUp * Constants::_monsterHeight[type], kPanelLift);
        // A monster far ahead gets its panel once that would show whole, rather than half hidden by the bars.
        const float barsBottom = Canvas::Of(panel.node()).size().y / 2 - kTopBarsDepth;
        // Canvas y is measured from the centre: at a height of 1920 the bars end at 960 - 149 =
        // 811, so a panel above 777 is parked.
        if (panel.rect().anchoredPosition().y + kPanelTop > barsBottom) {
            panel.rect().SetAnchoredPosition(kParkedPanel);
            continue;
        }
        panel.SetMonsterInfo(Localized(fmt::format("{}{}", Constants::_monsterNameKey[type], theme)),
                             monster->_monsterLevel, monster->_maxHp, monster->_hp);
    }
}

void PlayUIController::SetMinimapInfo() {
    const auto& tiles = CurrentRun().GetTileTransform();
    const float heroZ = Hero().node().position().z;
    // Icons and tiles advance separately, since one icon can stand for two tiles.
    size_t next = 0;
    for (const auto& icon : _minimapTileTypeImage) {
        if (next >= tiles.size()) {
            icon->SetAnchoredPosition(kParkedIcon);
            continue;
        }
        const auto& tile = tiles[next]->Get<TargetTileController>();
        icon->SetAnchoredPosition({0, (tile.node().position().z - heroZ) / kMapReach * kMapLength});
        const std::optional<MapMark> mark = MarkOf(tile._tileType);
        // A shrine at index 3 moves this on to 5, passing over its partner. It has to advance
        // before the continue, or the next icon would get the same tile.
        next += mark ? mark->tileCount : 1;
        if (!mark) continue;

        const MonsterController* monster = MonsterOn(tile);
        icon->node().Get<SpriteChangeController>().SetSprite(mark->sprite, true);
        // A monster's icon goes once its hp is spent or the monster is gone. Other marks are
        // switched on again here, as the same icon may have stood for a dead monster before.
        icon->SetShown(tile._tileType != TileType::MonsterTile || (monster && monster->_hp > 0));
    }
}

void PlayUIController::SetOnOffMinimap(bool isOn) {
    // A slide still running would pull the strip back out after it has been hidden.
    Stop("minimap");
    _minimapUI->SetShown(isOn);
    if (isOn) {
        Restart("minimap", SlideMinimapIn());
    } else {
        // The next slide starts from the current x, so the strip is returned to its hidden place
        // now.
        _minimapUI->SetAnchoredX(kMapHiddenX);
    }
}

Sequence PlayUIController::SlideMinimapIn() {
    // It aims a little beyond its place, so that it gets there.
    while (_minimapUI->anchoredPosition().x < kMapShownX) {
        // Each frame covers a share of the remaining way: at 60 frames per second a third, so the
        // first step goes from -50 to about -17.7.
        _minimapUI->SetAnchoredX(Lerp(_minimapUI->anchoredPosition().x, kMapShownX + 1, Time::Delta() * 20));
        co_await NextFrame();
    }
    // The last step can end slightly past the mark, so the exact place is set.
    _minimapUI->SetAnchoredX(kMapShownX);
}

}  // namespace ostrela
