/*
 * Spends and takes back stat points on the lobby's character tab and checks the texts, buttons and
 * badge that depend on them. Each test fills the store first and launches the lobby on it, and one
 * goes on into a run to see that the hero fights with the number shown. The others go to the
 * limits: debts, full stats, very large levels and short names.
 */
#include <fmt/core.h>

#include "lobby/lobby_test.h"
#include "platform/storage/settings_store.h"
#include "platform/ui/image.h"

namespace ostrela {
namespace {

class CharacterTabTest : public LobbyTest {
protected:
    static std::string Plus(int row) { return fmt::format("CharacterStatUICtrl._statSlotUI[{}]/PlusButton", row); }
    int Health() { return std::stoi(TextOf("CharacterStatUICtrl._statText[0]")); }
    bool HasBadge() { return Find("GameUIController._newNotiImage[2]").Get<Image>().isEnabled(); }
};

TEST_F(CharacterTabTest, PointsAreSpentHandedBackAndFoughtWith) {
    StoreLevel(2);
    Launch();
    EXPECT_TRUE(HasBadge());
    Open(kCharacterTab);
    const int plainHealth = Health();

    // Level 2 gives three points, so one in each row uses them up, which locks the buttons and
    // clears the badge.
    for (const int row : {0, 1, 2}) Tap(Plus(row));
    EXPECT_EQ(Health(), plainHealth + 5);
    EXPECT_EQ(TextOf("CharacterStatUICtrl._statSlotUI[2]/StatText"), "+0.5%");
    EXPECT_FALSE(IsInteractable(Plus(0)));
    EXPECT_FALSE(HasBadge());

    Tap("CharacterStatUICtrl._resetStatPointButton");
    WatchVideo();
    EXPECT_EQ(Health(), plainHealth);
    EXPECT_EQ(TextOf("CharacterStatUICtrl._remainStatPointText"), "3");
    EXPECT_EQ(GameDataManager::GetAchievementCount(AchievementID::Reset), 1);
    EXPECT_TRUE(HasBadge());

    // All three go into health at 5 apiece, which makes the 15 that the hero starts his run with.
    for (const int row : {0, 0, 0}) Tap(Plus(row));
    Back();
    Tap(kAdventure);
    EXPECT_EQ(Hero()._playerHp, plainHealth + 15);
}

TEST_F(CharacterTabTest, NothingIsSpentOnAFullStatOrFromADebt) {
    const struct {
        int level;
        int healthPoints;
        bool canRaiseAttack;
    } cases[] = {{2, 7, false}, {60, 99, true}, {60, 120, true}};
    for (const auto& [level, healthPoints, canRaiseAttack] : cases) {
        SCOPED_TRACE(healthPoints);
        StoreLevel(level);
        StoreValue(GameDataID::HealthPoint, healthPoints);
        Launch();
        Open(kCharacterTab);
        EXPECT_FALSE(IsInteractable(Plus(0)));
        EXPECT_EQ(IsInteractable(Plus(1)), canRaiseAttack);
    }
    EXPECT_EQ(TextOf("CharacterStatUICtrl._levelText"), "MAX");
}

TEST_F(CharacterTabTest, AStatOfAPieceAtAVeryHighLevelReadsWhole) {
    for (const std::string_view slot : {"Helm", "UpperArmor", "LowerArmor"}) {
        store().SetInt(fmt::format("{}Index", slot), 10);
        // The key carries the piece's index at its end, as in HelmLevel10, and must match the
        // index stored above.
        store().SetInt(fmt::format("{}Level10", slot), 31536000);
    }
    Launch();
    Open(kCharacterTab);
    const std::string health = TextOf("CharacterStatUICtrl._statText[0]");
    EXPECT_GT(health.size(), 7U);
    // Digits alone rule out a minus sign from an overflow, an exponent and a shortened form.
    EXPECT_EQ(health.find_first_not_of("0123456789"), std::string::npos) << health;
}

TEST_F(CharacterTabTest, AShareKeyIsSplitOnlyWhenItIsLongEnough) {
    Launch();
    // Eight letters are split after the fourth. Splitting four would leave a hyphen at the end,
    // and the empty key has nothing to split.
    for (const auto& [key, nickname] : {std::pair{"USERNAME", "USER-NAME"}, {"ABCD", "ABCD"}, {"", ""}}) {
        GameDataManager::SetShareKey(key);
        Tap(kCharacterTab);
        EXPECT_EQ(TextOf("CharacterStatUICtrl._nickNameText"), nickname);
        Back();
    }
}

}  // namespace
}  // namespace ostrela
