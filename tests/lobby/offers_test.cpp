/*
 * Checks when the daily offer comes up over the lobby and what the ticket shop grants. The offer
 * hangs on stored values, the date and how the lobby was reached, so its tests mix full restarts
 * with scene reloads in one running game. The shop's tests read the ticket count and follow the
 * wait for the next video across a restart by moving the clock.
 */
#include "lobby/hub/game_ui_controller.h"
#include "lobby/lobby_test.h"
#include "platform/engine.h"
#include "platform/scene/scenes.h"

namespace ostrela {
namespace {

using TicketShopTest = LobbyTest;

class DailyOfferTest : public LobbyTest {
protected:
    DailyOfferTest() { store().SetInt(StoredKey::kIsFirstPurchase, 0); }

    // Unlike Launch this keeps the game running, so what is remembered for one start stays in
    // force.
    void ReloadScene() {
        Scenes::Load("GameScene");
        Wait(1);
    }
};

TEST_F(DailyOfferTest, ComesOnceAStartUntilItIsPutOffOrTaken) {
    store().SetText(StoredKey::kFirstPurchasePopupDate, "some day");
    SetClock("2026-03-17 23:00:00");
    Launch();
    ASSERT_TRUE(IsShown(kOffer));
    Back();
    EXPECT_FALSE(IsShown(kOffer));
    ReloadScene();
    EXPECT_FALSE(IsShown(kOffer));

    Launch();
    Tap("DailyFirstPurchaseUIController._dontShowButton");
    EXPECT_EQ(store().GetText(StoredKey::kFirstPurchasePopupDate), "2026-03-17 00:00:00");
    Launch();
    EXPECT_FALSE(IsShown(kOffer));

    // An hour from 23:00 crosses midnight, so the offer put off on the 17th is due again on the
    // 18th.
    engine().clock().Advance(kHour);
    Launch();
    Tap("DailyFirstPurchaseUIController._buyButton");
    EXPECT_EQ(Lobby().bottomTabIndex(), GameUIController::kShopTab);
    Launch();
    EXPECT_FALSE(IsShown(kOffer));
}

TEST_F(DailyOfferTest, TakenOverTheQuestBoardItLeadsToChestsThatCanBeSeenAndPicked) {
    // StartGame without Launch's wait lets the quest board open before the offer comes up over it.
    StartGame();
    Tap("GameUIController._questButton");
    Until(kOffer);
    Tap("DailyFirstPurchaseUIController._buyButton");
    Wait(1);
    EXPECT_FALSE(IsShown("QuestUIController"));
    ASSERT_TRUE(IsShown("MarketUIController._pickingUI"));
    Back();
    EXPECT_TRUE(IsShown("MarketUIController._pickingUI")) << "the back key leaves the chests be";
}

TEST_F(DailyOfferTest, WaitsForALobbyInWhichNoRunIsStarting) {
    StoreLevel(5);
    StoreValue(GameDataID::SelectedMode, Index(GameMode::TimeTrial));
    StartGame();
    Tap(kTimeTrial);
    Wait(1);
    EXPECT_FALSE(IsShown(kOffer)) << "over a ticket being spent";
    EXPECT_TRUE(GameDataManager::GetIsFromCIScene());

    GameDataManager::SetSelectedMode(GameMode::Normal);
    store().SetInt(StoredKey::kIsRestart, 1);
    ReloadScene();
    EXPECT_FALSE(IsShown(kMenu));
    EXPECT_FALSE(IsShown(kOffer)) << "over a restarted run";
    EXPECT_TRUE(GameDataManager::GetIsFromCIScene());

    // The restart value is not cleared here: the reload before has used it up, so this one ends in
    // the lobby.
    ReloadScene();
    EXPECT_TRUE(IsShown(kOffer));
    EXPECT_FALSE(GameDataManager::GetIsFromCIScene());
}

TEST_F(TicketShopTest, PacksAreGrantedAtOnceAndAVideoEveryTwelveHours) {
    const std::string_view video = "MasterKeyInAppUIController._adButton";
    Launch();
    Open("GameUIController._masterTicketButton");
    Tap("MasterKeyInAppUIController._buyButton0");
    Tap("MasterKeyInAppUIController._buyButton1");
    Tap(video);
    WatchVideo();
    EXPECT_FALSE(IsShown(video));
    Wait(1.1f);
    EXPECT_TRUE(TextOf("MasterKeyInAppUIController._remainTimeText").starts_with("11:59:5"));
    Tap("MasterKeyInAppUIController._closeButton");
    // From the starting 5, the two packs and the video together add 115.
    EXPECT_EQ(TextOf("GameUIController._masterTicketText"), "x 120");

    // The seconds already played count too, so less than a minute is left and the button must
    // still be hidden. The minute added below completes the twelve hours.
    engine().clock().Advance(12 * kHour - kMinute);
    Launch();
    Open("GameUIController._masterTicketButton");
    EXPECT_FALSE(IsShown(video));
    engine().clock().Advance(kMinute);
    Wait(1.1f);
    EXPECT_TRUE(IsShown(video));
}

TEST_F(TicketShopTest, WithoutAVideoNothingIsGranted) {
    options().engine.settings["OSTRELA_AD_FAIL_LOADS"] = "1";
    Launch();
    Open("GameUIController._masterTicketButton");
    Tap("MasterKeyInAppUIController._adButton");
    EXPECT_TRUE(PopupSays("POPUP_NOADV_TEXT"));
    Back();
    EXPECT_TRUE(IsShown("MasterKeyInAppUIController._adButton"));
    EXPECT_EQ(GameDataManager::GetTimeTrialCount(), 5);
}

}  // namespace
}  // namespace ostrela
