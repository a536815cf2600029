#include "core/audio/audio_manager.h"
#include "lobby/lobby_test.h"
#include "platform/ui/image.h"

namespace ostrela {
namespace {

class SettingsTest : public LobbyTest {
protected:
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
        EXPECT_FALSE(LooksOn(button));
    }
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
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/fans"});
    EXPECT_EQ(_log.Count("\"\" is not a web address and was not opened"), 1);
}

}  // namespace
}  // namespace ostrela
