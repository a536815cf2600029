#pragma once

#include <string_view>

#include "core/text/localization_manager.h"
#include "support/run_test.h"

namespace ostrela {

// A test of the lobby's screens, as a player who is past the tutorial.
class LobbyTest : public RunTest {
protected:
    static constexpr std::string_view kMenu = "GameUIController._menuUIPanel";
    static constexpr std::string_view kAdventure = "GameUIController._adventureModeButton";
    static constexpr std::string_view kTimeTrial = "GameUIController._timeTrialModeButton";
    static constexpr std::string_view kDungeon = "GameUIController._instantDungeonModeButton";
    static constexpr std::string_view kCharacterTab = "GameUIController._menuTabButton[2]";
    static constexpr std::string_view kSettingsButton = "SettingUIController._settingOnOffButton";
    static constexpr std::string_view kTicketShop = "MasterKeyInAppUIController";
    static constexpr std::string_view kOffer = "DailyFirstPurchaseUIController";

    // Starts the game, anew if it is running, and waits until the lobby has settled.
    void Launch() {
        Quit();
        StartGame();
        Wait(1);
    }

    // Presses, and waits for whatever slides or pops in.
    void Open(std::string_view button) {
        Tap(button);
        Wait(1);
    }

    void WatchVideo() {
        Until("ServiceScreen._closeButton");
        Tap("ServiceScreen._closeButton");
        Wait(0.1f);
    }

    bool PopupSays(std::string_view id) {
        return IsShown("PopupUIController") && TextOf("PopupUIController._scriptText") == Localized(id);
    }
};

}  // namespace ostrela
