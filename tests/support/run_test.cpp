/*
 * Plays runs of the real game for tests. The Store methods write a player's state first, then
 * OpenLobby or StartRun starts the game on it, and the pilot jumps from there. Waiting is done by
 * polling what is on screen or the hero's state, and GoToLobby works its way back through whatever
 * screens a run ends in.
 */
#include "support/run_test.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/constants.h"
#include "core/data/waypoint_rules.h"
#include "gameplay/world/background_manager.h"
#include "platform/base/fault.h"

namespace ostrela {
namespace {

constexpr int kTimeTrialLevel = 5;
constexpr int kMostJumpsToAnEvent = 120;

// By GameMode.
constexpr std::string_view kChestButton = "OpenChestUIController._getChestButton";
constexpr std::string_view kCardButton = "OpenChestUIController._gachaEquipmentInfoUI/OKButton";
// A time trial ends at the slot machine: a spin, the win taken, no second spin, and home.
constexpr std::string_view kSlotMachineWayOut[] = {
    "TimeTrialSlotUIController._rewardBackButton", "TimeTrialSlotUIController._ignoreButton",
    "TimeTrialSlotUIController._mainButton", "TimeTrialSlotUIController._spinButton"};

// Indexed by the mode's number, so the order must be that of GameMode.
constexpr std::string_view kModeButtons[] = {"GameUIController._adventureModeButton",
                                             "GameUIController._instantDungeonModeButton",
                                             "GameUIController._timeTrialModeButton"};

}  // namespace

RunTest::RunTest() {
    StoreValue(GameDataID::IsTutorialClear, 1);
    StoreValue(GameDataID::IsRating, 1);
    store().SetInt(StoredKey::kIsFirstPurchase, 1);
}

void RunTest::StoreLevel(int level) {
    // Level 1 is entry 0, and a level outside the table throws. The 64-bit value is stored as two
    // halves: 6000000000 becomes 1 in the high one and 1705032704 in the low one.
    const int64_t exp = Constants::_requiredExp.at(level - 1);
    store().SetInt("PlayerExp_lowBits", static_cast<int>(exp));
    store().SetInt("PlayerExp_highBits", static_cast<int>(exp >> 32));
}

// The game holds a waypoint that play could not have stored to its level when it starts.
void RunTest::StoreWaypoint(int tileIndex) {
    // Takes the first level whose farthest tile reaches the index. If even that level's nearest
    // tile lies beyond it, the index falls in a gap between levels and is refused.
    int level = 1;
    while (FarthestWaypointTile(level) < tileIndex) ++level;
    if (NearestWaypointTile(level) > tileIndex) throw Fault("play stores no waypoint at tile {}", tileIndex);
    StoreValue(GameDataID::WaypointLevel, level);
    StoreValue(GameDataID::WaypointPos, tileIndex);
    StoreValue(GameDataID::WaypointDistance, WaypointDistanceAt(level));
}

void RunTest::StoreWornPiece(EquipmentType type, int index) {
    store().SetInt(fmt::format("{}Level{}", EnumName(type), index), 1);
    store().SetInt(fmt::format("{}Index", EnumName(type)), index);
}

void RunTest::OpenLobby(GameMode mode) {
    if (mode == GameMode::InstantDungeon) SetClock("2026-01-03 10:00:00");
    // A level that the test stored beforehand is kept, as long as the low half of its experience
    // is not zero.
    if (mode == GameMode::TimeTrial && store().GetInt("PlayerExp_lowBits") == 0) StoreLevel(kTimeTrialLevel);
    StoreValue(GameDataID::SelectedMode, Index(mode));
    StartGame();
    Until(kModeButtons[Index(mode)]);
    Wait(0.5f);
}

void RunTest::StartRun(GameMode mode) {
    OpenLobby(mode);
    Tap(kModeButtons[Index(mode)]);
    _pilot.WaitForTurn();
}

TargetTileController& RunTest::JumpUntilBeside(TileType type) {
    // Looks before it jumps, so a tile already beside the hero counts. The end of the run and 120
    // jumps without a match both lead to the fault.
    for (int jump = 0; jump < kMostJumpsToAnEvent && _pilot.WaitForTurn(); ++jump) {
        TargetTileController* event = EventTileBesideTarget();
        // The height is set to 0 so that a raised tile is measured from the ground.
        if (event && event->_tileType == type && IsInReach(WithY(event->node().position(), 0))) return *event;
        _pilot.Jump();
    }
    throw Fault("the hero met no {} tile", EnumName(type));
}

void RunTest::WaitForHero(HeroState state) {
    WaitFor(EnumName(state), [state] { return Hero()._playerState == state; });
}

bool RunTest::IsAtLobby() {
    return IsShown("GameUIController._menuUIPanel") && IsShown(kModeButtons[0]) && !IsShown("PopupUIController");
}

void RunTest::GoToLobby() {
    WaitFor("the lobby", [this] {
        if (CanTap("ServiceScreen._closeButton")) Tap("ServiceScreen._closeButton");
        // The back key declines a revival and the request for a rating.
        if (CanTap("ReviveUIController") || IsShown("PopupUIController")) Back();
        if (CanTap(kChestButton)) Tap(kChestButton);
        if (CanTap(kCardButton)) Tap(kCardButton);
        if (CanTap("GameOverUIController._goToMainButton")) Tap("GameOverUIController._goToMainButton");
        // The order is a priority: one button is tapped per pass, and the spin comes last, so the
        // ways out are taken before another spin.
        for (const std::string_view slot : kSlotMachineWayOut) {
            if (CanTap(slot)) {
                Tap(slot);
                break;
            }
        }
        return IsAtLobby();
    });
    Wait(1);
}

std::vector<const TargetTileController*> RunTest::Tiles() {
    // The pointers own nothing and hold only as long as the tiles do.
    std::vector<const TargetTileController*> tiles;
    for (const Ref<Node>& tile : CurrentRun().GetTileTransform()) tiles.push_back(&tile->Get<TargetTileController>());
    return tiles;
}

std::vector<float> RunTest::ForestPieces() {
    std::vector<float> pieces;
    for (const auto& child : BackgroundManager::_sharedInstance->node().children()) {
        if (child->name() == "Forest_Repeat") pieces.push_back(child->position().z);
    }
    // Sorted so that neighbouring pieces can be compared whatever the order of the children.
    std::ranges::sort(pieces);
    return pieces;
}

}  // namespace ostrela
