/*
 * Takes the game from launch into a state worth measuring, then plays it there in small steps. A
 * Stage is used by running its reach once and then its play for as long as that returns true. Both
 * work through the Driver and Autopilot they are given, and the stored values and the clock go in
 * before the game is launched.
 */
#include "bench/stages.h"

#include <array>

#include "core/constants.h"
#include "core/data/game_data_manager.h"
#include "gameplay/hero/player_controller.h"
#include "gameplay/run/game_manager.h"
#include "platform/base/enum_names.h"
#include "platform/base/fault.h"
#include "platform/storage/settings_store.h"

namespace ostrela {
namespace {

using GameMode = GameManager::GameMode;

constexpr int kVeteranLevel = 5;
constexpr float kSettleSeconds = 1;
constexpr std::string_view kAdventureButton = "GameUIController._adventureModeButton";
// By GameMode.
constexpr std::string_view kModeButtons[] = {kAdventureButton, "GameUIController._instantDungeonModeButton",
                                             "GameUIController._timeTrialModeButton"};

void StoreValue(Driver& driver, GameDataID id, int value) {
    driver.store().SetInt(EnumName(id), value);
}

// The dungeon opens on Saturdays.
void StartRun(Driver& driver, Autopilot& pilot, GameMode mode) {
    if (mode == GameMode::InstantDungeon) driver.SetClock("2026-01-03 10:00:00");
    // The same index picks the stored mode and the button, so kModeButtons has to keep the order
    // of GameMode.
    StoreValue(driver, GameDataID::SelectedMode, Index(mode));
    driver.StartGame();
    driver.Until(kModeButtons[Index(mode)]);
    driver.Wait(0.5f);
    driver.Tap(kModeButtons[Index(mode)]);
    pilot.WaitForTurn();
}

bool IsBossStage() {
    // Without a manager the answer is false and CurrentRun() is not called.
    return GameManager::_sharedIntance && CurrentRun()._isBossStage;
}

void ReachBoss(Driver& driver, Autopilot& pilot) {
    StartRun(driver, pilot, GameMode::InstantDungeon);
    // Jump returns at the hero's next turn, so the stage is tested between jumps and the loop ends
    // with him ready on the boss stage.
    while (!IsBossStage()) {
        if (!pilot.Jump()) throw Fault("the hero fell before the arena");
    }
}

// "lava" and "boss" share one mode and divide it at IsBossStage(): the first is over, without
// another jump, once that turns true, and the second once it turns false.
const std::array kStages{
    Stage{"lobby",
          [](Driver& driver, Autopilot&) {
              OpenLobby(driver);
              driver.Wait(kSettleSeconds);
          },
          [](Driver& driver, Autopilot&) {
              driver.Wait(1);
              return true;
          }},
    Stage{"forest", [](Driver& driver, Autopilot& pilot) { StartRun(driver, pilot, GameMode::Normal); },
          [](Driver&, Autopilot& pilot) { return pilot.Jump(); }},
    Stage{"lava", [](Driver& driver, Autopilot& pilot) { StartRun(driver, pilot, GameMode::InstantDungeon); },
          [](Driver&, Autopilot& pilot) { return !IsBossStage() && pilot.Jump(); }},
    Stage{"time trial", [](Driver& driver, Autopilot& pilot) { StartRun(driver, pilot, GameMode::TimeTrial); },
          [](Driver&, Autopilot& pilot) { return pilot.Jump(); }},
    Stage{"boss", ReachBoss, [](Driver&, Autopilot& pilot) { return IsBossStage() && pilot.Jump(); }},
};

}  // namespace

std::span<const Stage> Stages() {
    return kStages;
}

void PrepareVeteran(Driver& driver) {
    StoreValue(driver, GameDataID::IsTutorialClear, 1);
    StoreValue(driver, GameDataID::IsRating, 1);
    driver.store().SetInt(StoredKey::kIsFirstPurchase, 1);
    const int64_t exp = Constants::_requiredExp.at(kVeteranLevel - 1);
    // The 64-bit value is stored as two 32-bit halves: 5,000,000,000 would become 705,032,704 in
    // the low one and 1 in the high one.
    driver.store().SetInt("PlayerExp_lowBits", static_cast<int>(exp));
    driver.store().SetInt("PlayerExp_highBits", static_cast<int>(exp >> 32));
}

void OpenLobby(Driver& driver) {
    driver.StartGame();
    driver.Until(kAdventureButton);
}

}  // namespace ostrela
