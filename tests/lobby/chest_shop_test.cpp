/*
 * Buys, earns and opens chests in the lobby's shop and compares the cards with the stored
 * equipment. A grant draws and stores all its pieces at once, and the chests opened afterwards
 * only reveal them; the shared helper relies on this and so needs the total of levels from before
 * the grant. Around it the tests vary where the chests come from: bundles, the daily offer, the
 * free chest, gold and a season's reward.
 */
#include <map>

#include <fmt/core.h>

#include "core/data/timer.h"
#include "core/equipment/equipment_info_manager.h"
#include "core/text/number_text.h"
#include "lobby/chest_test.h"
#include "lobby/shop/open_chest_ui_controller.h"
#include "platform/engine.h"
#include "platform/render/lighting.h"
#include "platform/ui/image.h"
#include "server/account/authorize_manager.h"

namespace ostrela {
namespace {

class ChestShopTest : public ChestTest {
protected:
    static constexpr std::string_view kShopTab = "GameUIController._menuTabButton[1]";
    static constexpr std::string_view kShop = "MarketUIController";
    static constexpr std::string_view kPicking = "MarketUIController._pickingUI";
    static constexpr std::string_view kFree = "MarketUIController._openButton";
    static constexpr std::string_view kForGold = "MarketUIController._buyLargeChestButton";
    static constexpr std::string_view kFreeMark = "MarketUIController._freeChestMarkUI";

    static std::string Selector(int offer) { return fmt::format("MarketUIController._chestSelectButton[{}]", offer); }

    // Taps the chests from the front to the back, and holds each card against the levels that the grant has stored.
    void OpenChests(int offer, int count, int epicCount, int levelsBefore) {
        ASSERT_EQ(TotalLevels(), levelsBefore + count) << "all are drawn at the grant";
        Wait(1.5f);
        // Grouped by piece, since a bundle can hold the same one several times and each of its
        // cards must show a different level.
        std::map<std::string, std::vector<std::string>> levelsShown;
        std::map<std::string, int> levelsStored;
        for (int i = 0; i < count; ++i) {
            // The back key has to be ignored while chests are left, or the count checked next
            // would not be on screen.
            Back();
            ASSERT_EQ(TextOf("MarketUIController._remainChestText"), fmt::format("x {}", count - i));
            Tap(fmt::format("MarketUIController._chestAnchor[{}]/Chest{}", offer, i));
            const EquipmentPiece piece = ReadCard();
            // The better chests come last: with 12 chests and 2 Epic ones, numbers 10 and 11 need
            // Magic and the ten before them Uncommon. Single chests of offer 3 may hold anything.
            const Rarity least = i >= count - epicCount ? Rarity::Magic : offer < 3 ? Rarity::Uncommon : Rarity::Normal;
            EXPECT_GE(piece.GetRarity(), least) << "chest " << i;
            const std::string next = TextOf("OpenChestUIController._nextStatText[0]");
            // A card without a next level shows its level in the first column instead.
            levelsShown[piece.IconPath()].push_back(next.empty() ? TextOf("OpenChestUIController._statText[0]") : next);
            levelsStored[piece.IconPath()] = piece.Level();
            Back();
            CloseCard();
            Step();
            ASSERT_EQ(IsShown(kPicking), i + 1 < count) << "the release on OK picks nothing";
        }
        for (const auto& [piece, shown] : levelsShown) {
            // Counts back from the stored level, which already includes the whole grant. A piece
            // at 5 that was drawn three times starts from 2, and its cards must read LV 3, LV 4
            // and LV 5 in turn.
            int level = levelsStored[piece] - static_cast<int>(shown.size());
            for (const std::string& text : shown) EXPECT_EQ(text, fmt::format("LV {}", ++level)) << piece;
        }
        EXPECT_EQ(TotalLevels(), levelsBefore + count);
        Wait(1);
    }
};

TEST_F(ChestShopTest, EveryBundleIsOpenedChestByChest) {
    // The first bundle comes round again at the end, to show that its chests can be set up and
    // opened a second time.
    const struct { int offer, count, epicCount; } cases[] = {{0, 12, 2}, {1, 6, 1}, {2, 1, 0}, {0, 12, 2}};
    Launch();
    Open(kShopTab);
    for (const auto& [offer, count, epicCount] : cases) {
        const int levelsBefore = TotalLevels();
        Open(Selector(offer));
        Tap("MarketUIController._buyButton");
        OpenChests(offer, count, epicCount, levelsBefore);
    }
    Back();
    EXPECT_FALSE(IsShown(kShop));
    Tap(kAdventure);
    EXPECT_TRUE(_pilot.Jump());
}

TEST_F(ChestShopTest, TheDailyOfferIsTheLargestBundle) {
    store().SetInt(StoredKey::kIsFirstPurchase, 0);
    Launch();
    const int levelsBefore = TotalLevels();
    Tap("DailyFirstPurchaseUIController._buyButton");
    OpenChests(0, 12, 2, levelsBefore);
    Tap("MarketUIController._backButton");
    EXPECT_TRUE(IsShown(kAdventure));
}

TEST_F(ChestShopTest, OnlyAChestIsPickedAndNotByTheReleaseThatGrantedIt) {
    Launch();
    Open(kShopTab);
    const Vec2 equipmentTab = CentreOf("GameUIController._menuTabButton[0]");
    // As a button of another layout or window shape might, this one now lies over the chest.
    Find(kFree).SetPosition(Vec3(0, 250, 0));
    // Measured after the button was moved, so that the tap that grants the chest ends right on top
    // of it.
    const Vec2 overTheChest = CentreOf(kFree);
    Tap(kFree);
    // Neither point is on the chest: one is where a lobby tab lies, the other near the edge.
    for (const Vec2 pixel : {equipmentTab, Vec2(20, 1000)}) {
        Press(pixel);
        Release();
    }
    Wait(3);
    EXPECT_TRUE(IsShown(kPicking));
    // Lower down, clear of the moved button but still on the chest.
    Press(overTheChest - Vec2(0, 180));
    Release();
    Until(kCard);
}

TEST_F(ChestShopTest, TheFreeChestComesBackAfterItsWait) {
    Launch();
    // The waits in the order in which the grants bring them. They do not simply grow: the fifth is
    // an hour, after one of six.
    for (const int wait : {60, 180, 360, 21600, 3600, 21600, 21600}) {
        ASSERT_TRUE(IsShown(kFreeMark));
        Open(kShopTab);
        EXPECT_EQ(TextOf(Selector(3)), "Free");
        const int levelsBefore = TotalLevels();
        Tap(kFree);
        // A missing time counts as 0 and fails the comparison, as every wait is at least 60.
        EXPECT_NEAR(SecondsLeft(GameDataManager::GetText(GameDataID::FreeChestRechargeTime)).value_or(0), wait, 1);
        OpenChests(3, 1, 0, levelsBefore);
        EXPECT_FALSE(IsInteractable(kFree));
        EXPECT_FALSE(IsShown(kFreeMark));
        // Compares only the start of the text, so the seconds spent opening the chest do not
        // matter. One second is taken off because the countdown has already begun.
        EXPECT_EQ(TextOf(Selector(3)).substr(0, 5), HoursCountdownText(wait - 1).substr(0, 5));
        Back();
        engine().clock().Advance(wait);
        // Gives the shop time to notice the new hour before the next round looks for the mark.
        Wait(1.1f);
    }
}

TEST_F(ChestShopTest, ALargeChestCostsAThousand) {
    // One short of two chests: 999 are left, which locks this button but not the free chest's.
    StoreValue(GameDataID::Gold, 1999);
    Launch();
    Open(kShopTab);
    const int levelsBefore = TotalLevels();
    Tap(kForGold);
    OpenChests(3, 1, 0, levelsBefore);
    EXPECT_EQ(TextOf("GameUIController._goldText"), "999");
    EXPECT_FALSE(IsInteractable(kForGold));
    EXPECT_TRUE(IsInteractable(kFree));
}

TEST_F(ChestShopTest, ASeasonsRewardIsOpenedOverTheLobby) {
    Launch();
    AuthorizeManager::GetSharedInstance().PostTimeTrialScore(120, 3, 4, 0, 30);
    Wait(0.1f);
    // Moves past the end of the season in which the score was posted; the lobby is then launched
    // anew.
    engine().clock().Advance(7 * kDay);
    Launch();
    // Must come before the result is fetched, as that is what grants the five chests.
    const int levelsBefore = TotalLevels();
    AuthorizeManager::GetSharedInstance().GetTimeTrialSeasonResult(true);
    for (int chest = 0; chest < 5; ++chest) {
        TapOverlayChest();
        Back();
        EXPECT_GE(ReadCard().GetRarity(), Rarity::Magic) << "the first rank wins Epic chests";
        CloseCard();
    }
    EXPECT_FALSE(IsShown(kOverlay));
    EXPECT_EQ(TotalLevels(), levelsBefore + 5);
    EXPECT_TRUE(Find("GameUIController._newNotiImage[0]").Get<Image>().isEnabled());
    // The overlay has its own light, and the lobby's must be back once it closes.
    EXPECT_GT(Find("BackgroundManager").Get<Lighting>()._ambientIntensity, 0);
    Open(kShopTab);
    Back();
    EXPECT_FALSE(IsShown(kShop));
}

TEST_F(ChestShopTest, EveryPiecesCardLeadsWithItsMainStatistic) {
    Launch();
    auto& overlay = Find(kOverlay).Get<OpenChestUIController>();
    for (const EquipmentPiece piece : EquipmentPiece::All()) {
        // The card takes the stored level as the one just reached, so 4 in the store gives the
        // value at 3 on the left and at 4 as the next.
        GameDataManager::SetEquipmentLevel(piece.type, piece.index, 4);
        overlay.SetOnGachaUI(piece, 1, nullptr);
        const StatType main = MainStatOf(piece.type);
        EXPECT_EQ(TextOf("OpenChestUIController._statText[1]"), NumberText(piece.Stat(main, 3))) << piece.IconPath();
        EXPECT_EQ(TextOf("OpenChestUIController._nextStatText[1]"), NumberText(piece.Stat(main, 4)));
    }
}

}  // namespace
}  // namespace ostrela
