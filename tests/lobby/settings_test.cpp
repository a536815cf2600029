/*
 * Checks that what is set on the settings screen works at once and is still there after a restart.
 * A switch is judged by its picture and by the value the game goes by, sound by recording the
 * mixer's output, and the language by a label in the lobby. Stored values and options are put in
 * place before a launch, so that the new start finds them.
 */
#include <algorithm>
#include <cmath>

#include "core/audio/audio_manager.h"
#include "core/data/data_ids.h"
#include "lobby/lobby_test.h"
#include "platform/audio/mixer.h"
#include "platform/ui/image.h"

namespace ostrela {
namespace {

class SettingsTest : public LobbyTest {
protected:
    // The circle sits left of centre, at a negative x, when the switch is on.
    bool LooksOn(const std::string& button) {
        return Find(button).Get<Rect>("SwitchCircleImage").anchoredPosition().x < 0;
    }
};

TEST_F(SettingsTest, EachSwitchSurvivesARestart) {
    const struct {
        std::string button;
        bool (*isOn)();
    } cases[] = {
        {"SettingUIController._bgmOnOffButton", [] { return !AudioManager::IsBgmMute(); }},
        {"SettingUIController._sfxOnOffButton", [] { return !AudioManager::IsSfxMute(); }},
        {"SettingUIController._pushOnOffButton", GameDataManager::GetIsPushNotificationOn},
    };
    Launch();
    for (const auto& [button, isOn] : cases) {
        SCOPED_TRACE(button);
        Open(kSettingsButton);
        EXPECT_TRUE(isOn() && LooksOn(button));
        Tap(button);
        EXPECT_FALSE(LooksOn(button));
        Launch();
        EXPECT_FALSE(isOn());
        // Read without opening the settings, so the circle has to be placed during the start
        // itself.
        EXPECT_FALSE(LooksOn(button));
    }
}

// The effects' switch as it was stored holds from the lobby's first press, and leaves the music alone.
TEST_F(SettingsTest, TheStoredEffectsSwitchHoldsFromTheStartAndSparesTheMusic) {
    options().engine.soundOutput = SoundOutput::Recorded;
    const auto isHeard = [this](const std::function<void()>& act) {
        // Throws away what was recorded before, so that just the act and the half second after it
        // are judged.
        engine().mixer().TakeRecording();
        act();
        Wait(0.5f);
        const std::vector<float> heard = engine().mixer().TakeRecording();
        return std::ranges::any_of(heard, [](float sample) { return std::abs(sample) > 0.0001f; });
    };
    const auto launchWith = [this](int isSfxMute, int isBgmMute) {
        store().SetInt(StoredKey::kIsSfxMute, isSfxMute);
        store().SetInt(StoredKey::kIsBgmMute, isBgmMute);
        Launch();
    };
    // A switch that holds anything but 0 is off, and reads 1 from then on.
    for (const auto& [stored, isButtonHeard] : {std::pair{0, true}, {1, false}, {2, false}}) {
        SCOPED_TRACE(stored);
        // With the music muted, whatever is heard comes from the button.
        launchWith(stored, 1);
        EXPECT_EQ(isHeard([this] { Tap(kSettingsButton); }), isButtonHeard);
        EXPECT_EQ(store().GetInt(StoredKey::kIsSfxMute), isButtonHeard ? 0 : 1);
    }
    // The roles are swapped and nothing is pressed, so the sound has to be the music.
    launchWith(1, 0);
    EXPECT_TRUE(isHeard([] {}));
}

TEST_F(SettingsTest, ALanguageTakesEffectAtOnceAndSurvivesARestart) {
    const std::string_view german = "SettingUIController._languageButton[6]";
    const std::string_view label = "GameUIController._adventureModeButton/Name";
    Launch();
    Open(kSettingsButton);
    EXPECT_EQ(TextOf(german), "Deutsch");
    Open(german);
    EXPECT_EQ(TextOf(label), "Abenteuer");

    Launch();
    EXPECT_EQ(TextOf(label), "Abenteuer");
    Open(kSettingsButton);
    EXPECT_EQ(CentreOf("SettingUIController._selectedImage"), CentreOf(german));
}

TEST_F(SettingsTest, AFanPageThatIsNotSetOpensNothing) {
    std::vector<std::string> opened;
    options().engine.device.openInBrowser = [&opened](const std::string& address) { opened.push_back(address); };
    for (const char* address : {"", "https://example.org/fans"}) {
        options().engine.settings["OSTRELA_FAN_PAGE_URL"] = address;
        Launch();
        Open(kSettingsButton);
        Tap("SettingUIController._fanPageButton");
    }
    // Two launches with one press each must give one opened page and one refusal in the log.
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/fans"});
    EXPECT_EQ(_log.Count("\"\" is not a web address and was not opened"), 1);
}

}  // namespace
}  // namespace ostrela
