/*
 * Checks the ways in and out of the lobby's screens and of a run, mostly with the back key. With
 * nothing left to close, that key asks whether to quit, so the tests use the question as proof
 * that no screen or handler is left over. They also watch the world's camera and the time scale,
 * which must return to normal afterwards.
 */
#include "gameplay/world/camera_controller.h"
#include "lobby/hub/rank_text.h"
#include "lobby/lobby_test.h"
#include "platform/render/camera.h"
#include "platform/scene/time.h"

namespace ostrela {
namespace {

using HubTest = LobbyTest;

TEST(RankTextTest, NamesThePlaceOrTheShareRoundedUp) {
    // Ranks up to 10 show as a place and later ones as a percentage: 11 of 1000 is 1.1%, so "2%",
    // while 15 of 100 stays "15%". Without a rank or a positive size there is only a dash. The
    // five billion needs the 64-bit size.
    const struct {
        int rank;
        int64_t size;
        std::string_view text;
    } cases[] = {{0, 100, "-"},    {10, 1000, "#10"}, {11, 1000, "2%"},          {15, 100, "15%"},
                 {40, 40, "100%"}, {11, 0, "-"},      {11, 5'000'000'000, "1%"}, {3, -1, "-"}};
    for (const auto& [rank, size, text] : cases) EXPECT_EQ(RankText(rank, size), text) << rank << " of " << size;
}

TEST_F(HubTest, TheBackKeyClosesEachScreenAndThenAsksToQuit) {
    const struct {
        std::string_view button;
        std::string_view screen;
    } cases[] = {
        {"GameUIController._masterTicketButton", kTicketShop},
        {"GameUIController._questButton", "QuestUIController"},
        {kSettingsButton, "SettingUIController._settingOffButton"},
        {"GameUIController._menuTabButton[0]", "BlacksmithUIController"},
        {"GameUIController._menuTabButton[1]", "MarketUIController"},
        {kCharacterTab, "CharacterStatUICtrl"},
    };
    Launch();
    for (const auto& [button, screen] : cases) {
        SCOPED_TRACE(screen);
        Open(button);
        ASSERT_TRUE(IsShown(screen));
        Back();
        Wait(1);
        EXPECT_FALSE(IsShown(screen));
        EXPECT_TRUE(CameraRig().camera().isActive());
        Back();
        EXPECT_TRUE(PopupSays("POPUP_ANDROID_QUIT_TEXT"));
        // Closes the question again, so that the next case starts from the bare lobby.
        Back();
    }
}

TEST_F(HubTest, HoweverATabIsClosedTheWorldComesBackAndNoHandlerStays) {
    Launch();
    for (const std::string_view closer : {kCharacterTab, std::string_view("CharacterStatUICtrl._backButton")}) {
        SCOPED_TRACE(closer);
        // The three tabs are opened one over another, yet a single tap on the closer must bring
        // back the world.
        Open("GameUIController._menuTabButton[0]");
        Open("GameUIController._menuTabButton[1]");
        Open(kCharacterTab);
        EXPECT_FALSE(CameraRig().camera().isActive());
        EXPECT_FALSE(IsShown(kSettingsButton));

        Tap(closer);
        EXPECT_TRUE(CameraRig().camera().isActive());
        EXPECT_TRUE(IsShown(kSettingsButton));
        Back();
        EXPECT_TRUE(PopupSays("POPUP_ANDROID_QUIT_TEXT"));
        Back();
    }
}

TEST_F(HubTest, AHeroWhoWasTurnedRoundStillSetsOutForwards) {
    Launch();
    Drag({200, 600}, {500, 600});
    EXPECT_GT(AngleBetween(Hero().node().forward(), kForward), 120);
    Tap(kAdventure);
    EXPECT_TRUE(_pilot.Jump(Aim::Fatality, 2));
}

TEST_F(HubTest, TheBackKeyPausesARunUntilLeavingItIsConfirmed) {
    StoreLevel(5);
    for (const GameMode mode : {GameMode::Normal, GameMode::TimeTrial}) {
        SCOPED_TRACE(EnumName(mode));
        StartRun(mode);
        Back();
        EXPECT_EQ(Time::Scale(), 0);
        Back();
        EXPECT_EQ(Time::Scale(), 1);

        Back();
        // A normal run has its way out on the pause screen, while a time trial asks at once.
        if (mode == GameMode::Normal) Tap("QuestUIController._goToMainButton");
        ASSERT_TRUE(PopupSays("POPUP_EXIT_TEXT"));
        Tap("PopupUIController._okButton");
        // Bounded, so that a menu that never appears fails the test instead of hanging it.
        for (int frame = 0; frame < 60 && !IsShown(kMenu); ++frame) Back();
        EXPECT_TRUE(IsShown(kMenu));
        EXPECT_EQ(Time::Scale(), 1);
        Quit();
    }
}

}  // namespace
}  // namespace ostrela
