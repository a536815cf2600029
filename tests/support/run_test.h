#pragma once

#include <vector>

#include "core/data/game_data_manager.h"
#include "driver/aiming.h"
#include "driver/autopilot.h"
#include "gameplay/hero/player_controller.h"
#include "gameplay/run/game_manager.h"
#include "platform/base/enum_names.h"
#include "support/game_test.h"

namespace ostrela {

// A test that plays a run by touch, as a player who is past the tutorial and has no offers waiting.
class RunTest : public GameTest {
protected:
    using Aim = Autopilot::Aim;
    using HeroState = PlayerController::PlayerState;
    using TileType = TargetTileController::TileType;

    RunTest();

    // What the player has achieved before the game starts.
    void StoreValue(GameDataID id, int value) { store().SetInt(EnumName(id), value); }
    void StoreLevel(int level);
    // The last waypoint reached at that tile, with as few before it as play can have reached.
    void StoreWaypoint(int tileIndex);
    void StoreWornPiece(EquipmentType type, int index);

    // From the lobby, by the mode's button, up to the hero's first turn. A dungeon is entered on a Saturday, and a time
    // trial by a hero of level 5.
    void StartRun(GameMode mode = GameMode::Normal);
    // Up to the lobby, with the mode selected.
    void OpenLobby(GameMode mode);
    // Fatalities, until the hero's target has an event tile of that type beside it and within reach.
    TargetTileController& JumpUntilBeside(TileType type);

    void WaitForHero(HeroState state);
    bool IsAtLobby();
    // From the end of a run, through its chests, the record, any video and the result screen, to the lobby.
    void GoToLobby();
    static Vec3 HeroPosition() { return Hero().node().position(); }
    static std::vector<const TargetTileController*> Tiles();
    // Where the forest's strip of scenery lies along the path, hindmost first.
    static std::vector<float> ForestPieces();

    Autopilot _pilot{*this};
};

}  // namespace ostrela
