/*
 * Checks how GameDataManager stores, reads and limits values, along with the small rules for gem
 * levels, percentiles, timers and number texts. Tests of the store write through one side and read
 * through the other: either through GameDataManager and then by raw key, or the other way round.
 * Raw keys and enum numbers are thereby pinned down, since saved games depend on them. Restart
 * makes a test read what reached the data directory.
 */
#include <functional>
#include <tuple>

#include "core/data/game_data_manager.h"
#include "core/data/gem_level.h"
#include "core/data/rank_percentile.h"
#include "core/data/timer.h"
#include "core/equipment/equipment_piece.h"
#include "core/text/number_text.h"
#include "platform/base/enum_names.h"
#include "platform/storage/database.h"
#include "support/game_test.h"

namespace ostrela {
namespace {

using Data = GameDataManager;

class GameDataTest : public SandboxTest {
protected:
    // The getters read from the store, which needs a running engine even in tests that load no
    // scene.
    void SetUp() override { engine(); }

    void Restart() {
        Quit();
        engine();
    }
};

TEST_F(GameDataTest, AFreshDirectoryReadsEveryDefault) {
    using enum GameDataID;
    for (const GameDataID id : {FreeChestGetCount, WaypointPos, WaypointLevel, WeaponIndex, HelmIndex, UpperArmorIndex,
                                LowerArmorIndex, Gold, HealthPoint, AttackPoint, FatalityPoint}) {
        EXPECT_EQ(Data::GetInt(id), 0) << EnumName(id);
    }
    for (const std::string& timer :
         {Data::GetText(FreeGoldRechargeTime), Data::GetText(FreeChestRechargeTime), Data::GetQuestRefreshTime(2),
          Data::GetQuestSkipTime(0), Data::GetFreeMasterTicketChargeTime()}) {
        // A "0" counts as a timer that has run out, so in a fresh game these waits are already
        // over.
        EXPECT_EQ(timer, "0");
    }
    // The first piece of each slot is owned from the start; level 0 means not owned.
    for (const EquipmentPiece piece : EquipmentPiece::All()) EXPECT_EQ(piece.Level(), piece.index == 0 ? 1 : 0);
    EXPECT_FALSE(IsAnyPieceNew());
    EXPECT_EQ(Data::GetInt(WaypointDistance), 10);
    EXPECT_EQ(Data::GetPlayerExp(), 0);
    EXPECT_EQ(Data::GetTimeTrialCount(), 5);
    // No language has been chosen yet; 0 would already be a valid index.
    EXPECT_EQ(Data::GetSelectedLanguageIndex(), -1);
    EXPECT_EQ(Data::GetReachStepStoneQuestTargetIndex(), 100);
    EXPECT_EQ(Data::GetInterstitialAdCoolTime(), 2);
    EXPECT_EQ(Data::GetShareKey(), "USERNAME");
    EXPECT_TRUE(Data::GetIsPushNotificationOn());
    EXPECT_TRUE(Data::GetIsFromCIScene());
    EXPECT_FALSE(Data::GetIsTutorialClear());
}

TEST_F(GameDataTest, ValuesSurviveARestartUnderTheirOwnKeys) {
    Data::SetEquipmentLevel(EquipmentType::UpperArmor, 3, 7);
    Data::SetIsNewEquipment(EquipmentType::LowerArmor, 10, true);
    Data::SetEquipmentIndex(EquipmentType::Helm, 4);
    Data::SetQuestType(1, QuestType::Haymaker);
    Data::SetSelectedLanguageIndex(14);
    Data::AddGameData(GameDataID::Gold, 30);
    Data::AddGameData(GameDataID::Gold, -5);
    // Without an amount the count goes up by one, so two calls store 2.
    Data::AddAchievementCount(AchievementID::Death_By_Frog);
    Data::AddAchievementCount(AchievementID::Death_By_Frog);
    Restart();

    // The keys are built from slot, property and index, such as "UpperArmorLevel3". Enums are
    // stored by number, so moving Haymaker away from 16 would change the meaning of saved quests.
    const std::pair<const char*, int> stored[] = {
        {"UpperArmorLevel3", 7}, {"IsLowerArmorNew10", 1},     {"HelmIndex", 4},
        {"QuestType1", 16},      {"SelectedLanguageCode", 14}, {"Gold", 25},
        {"Death_By_Frog", 2}};
    for (const auto& [key, value] : stored) EXPECT_EQ(store().GetInt(key), value) << key;
    EXPECT_TRUE(IsAnyPieceNew());
}

TEST_F(GameDataTest, ExperienceKeepsAllItsBits) {
    // The experience is stored as two halves of 32 bits. The first value sets the top bit of the
    // low half, and adding 1 to the second carries over, leaving 0 in the low half and 1 in the
    // high one. The third fills both: its high half is 136.
    for (const int64_t experience : {int64_t{1} << 31, (int64_t{1} << 32) - 1, int64_t{588087451815}}) {
        Data::SetGameData(GameDataID::PlayerExp, experience);
        Data::AddGameData(GameDataID::PlayerExp, int64_t{1});
        Restart();
        EXPECT_EQ(Data::GetPlayerExp(), experience + 1);
        EXPECT_EQ(store().GetInt("PlayerExp_highBits"), (experience + 1) >> 32);
    }
}

TEST_F(GameDataTest, AddingToACountStopsAtTheLimitOfAnInt) {
    constexpr int kMost = 2147483647;
    // Written this way because 2147483648 does not fit an int before the minus is applied.
    constexpr int kLeast = -kMost - 1;
    const struct {
        const char* key;
        std::function<void(int)> add;
    } counts[] = {
        {"Gold", [](int amount) { Data::AddGameData(GameDataID::Gold, amount); }},
        {"WaypointLevel", [](int amount) { Data::AddGameData(GameDataID::WaypointLevel, amount); }},
        {"TimeTrialCount", [](int amount) { Data::AddTimeTrialCount(amount); }},
        {"EarnedGold", [](int amount) { Data::AddAchievementCount(AchievementID::EarnedGold, amount); }},
    };
    for (const auto& count : counts) {
        // Sums past either end stop there instead of wrapping round. The limit does not stick: the
        // greatest int plus -1 counts down normally.
        for (const auto& [start, amount, sum] :
             {std::tuple(kMost - 1, 1, kMost), std::tuple(kMost, 35, kMost), std::tuple(kMost, -1, kMost - 1),
              std::tuple(kLeast, -1000, kLeast), std::tuple(kLeast + 1, -1, kLeast)}) {
            store().SetInt(count.key, start);
            count.add(amount);
            EXPECT_EQ(store().GetInt(count.key), sum) << count.key << " " << start << " + " << amount;
        }
    }
}

TEST_F(GameDataTest, NeitherHalfOfTheExperienceIsStoredWithoutTheOther) {
    ExpectErrorsInLog();
    // Leaves a whole value in the store, which the failed write below must not disturb.
    Data::SetGameData(GameDataID::PlayerExp, int64_t{7});
    // Opens a second connection to the same file, just for this statement. The trigger then
    // refuses the high half but not the low one.
    Database(options().engine.dataDirectory + "/settings.db")
        .Run(
            "CREATE TRIGGER refuse BEFORE INSERT ON settings WHEN NEW.key = 'PlayerExp_highBits' "
            "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    // Both halves are 1. Were the low half stored alone, the value would read as 1 instead of 7.
    Data::SetGameData(GameDataID::PlayerExp, (int64_t{1} << 32) + 1);
    // The restart makes sure that the value comes from the file and not from memory.
    Restart();
    EXPECT_EQ(Data::GetPlayerExp(), 7);
}

TEST_F(GameDataTest, AStoredIndexOrKindOutOfRangeReadsAsItsDefault) {
    struct Case {
        const char* key;
        // The highest value that is still valid; the one after it must already read as the
        // fallback.
        int last;
        int fallback;
        int (*read)();
    };
    const Case cases[] = {
        {"WeaponIndex", 18, 0, [] { return Data::GetEquipmentIndex(EquipmentType::Weapon); }},
        {"HelmIndex", 10, 0, [] { return Data::GetInt(GameDataID::HelmIndex); }},
        {"SelectedLanguageCode", 14, -1, Data::GetSelectedLanguageIndex},
        {"SelectedMode", 2, 0, [] { return Index(Data::GetSelectedMode()); }},
        {"QuestType2", 17, 0, [] { return Index(Data::GetQuestType(2)); }},
        {"QuestMonsterType", 2, 0, [] { return Index(Data::GetQuestMonsterType()); }},
        {"QuestShrineType", 4, 0, [] { return Index(Data::GetQuestShrineType()); }},
    };
    for (const Case& test : cases) {
        // The negative probe is -2, because -1 is itself the fallback for the language and would
        // prove nothing there.
        for (const int value : {test.last, test.last + 1, -2}) {
            store().SetInt(test.key, value);
            EXPECT_EQ(test.read(), value == test.last ? value : test.fallback) << test.key << " = " << value;
        }
    }
}

TEST_F(GameDataTest, AStoredTwoIsSetOnlyForTheFlagsThatCountAnythingButZero) {
    const std::pair<const char*, bool (*)()> flags[] = {
        {"IsRegisterNotification", Data::GetIsRegisterNotification},
        {"IsClearNotification", Data::GetIsClearNotification},
        {"IsTutorialClear", Data::GetIsTutorialClear},
        {"IsPushNotificationOn", Data::GetIsPushNotificationOn},
    };
    for (const auto& [key, read] : flags) {
        store().SetInt(key, 2);
        // The expectation follows from the end of the key. "IsPushNotificationOn" ends in "On", so
        // it belongs with the flags that read a 2 as not set, although its default is set.
        EXPECT_EQ(read(), std::string_view(key).ends_with("Notification")) << key;
    }
}

TEST_F(GameDataTest, AWrongIdIsLoggedAndChangesNothing) {
    ExpectErrorsInLog();
    // WeaponLevel exists once for each piece and needs an index, so it is refused here.
    // WeaponIndex can be read by its id, but must not be added to.
    Data::SetGameData(GameDataID::WeaponLevel, 3);
    Data::AddGameData(GameDataID::WeaponIndex, 3);
    EXPECT_EQ(Data::GetGameData(GameDataID::IsWeaponNew), Data::Value());
    EXPECT_EQ(Data::GetEquipmentLevel(EquipmentType::Bracelet, 0), 0);

    EXPECT_EQ(_log.Count("Wrong Data Id : WeaponLevel"), 1);
    // One line for each of the four calls above: reads with a wrong id are logged as well, and
    // return an empty value or 0.
    EXPECT_EQ(_log.Count("Wrong Data Id"), 4);
    EXPECT_EQ(store().GetInt("WeaponLevel") + store().GetInt("WeaponIndex"), 0);
}

TEST_F(GameDataTest, ATimerCountsDownAndNonsenseHasRunOut) {
    const std::string timer = TimerEndingIn(2);
    Wait(0.5f);
    // Whole seconds are rounded down: 1.5 seconds left read as 1, and 0.5 as 0. A timer at 0 is
    // therefore still running, and only one that is over gives no value at all.
    EXPECT_EQ(SecondsLeft(timer), 1);
    Wait(1);
    EXPECT_EQ(SecondsLeft(timer), 0);
    Wait(1);
    // "nan" and "inf" are spellings that number parsers commonly accept, so they need turning down
    // as much as plain words.
    for (const std::string_view over : {timer.c_str(), "0", "", "soon", "nan", "inf"})
        EXPECT_FALSE(SecondsLeft(over)) << over;
}

TEST(SharedRules, GemLevelsFollowTheRunningSumOfTheirSteps) {
    int sum = 0;
    int level = 1;
    for (const int step : {15, 17, 19, 21, 23, 25, 28, 31, 34, 37, 40, 44, 48}) {
        EXPECT_EQ(GemLevelOf(sum).level, level);
        sum += step;
        // Half a gem below the threshold the old level still holds. In the first pass 14.5 gems
        // give level 1 with 14.5 of 15, and at the start of the next pass 15 gems give level 2.
        const GemLevel nearly = GemLevelOf(static_cast<float>(sum) - 0.5f);
        EXPECT_EQ(nearly.level, level++);
        EXPECT_EQ(nearly.step, step);
        EXPECT_EQ(nearly.progress, static_cast<float>(step) - 0.5f);
    }
}

TEST(SharedRules, ThePercentileIsAnExactCeiling) {
    EXPECT_EQ(RankPercentile(15, 100), 15);
    // Rank 11 of 1000 is 1.1 percent and rounds up to 2, whereas 15 of 100 must stay at 15. The
    // largest case would overflow an int if multiplied by 100, and a total of 0 has no percentile.
    EXPECT_EQ(RankPercentile(11, 1000), 2);
    EXPECT_EQ(RankPercentile(2'000'000'000, 2'000'000'000), 100);
    EXPECT_FALSE(RankPercentile(11, 0));
}

TEST(SharedRules, NumbersAndCountdownsReadAsExpected) {
    // Numbers appear without exponent or trailing zeros. The minutes countdown drops whole hours,
    // so 3669 seconds read 01:09, while the hours countdown goes on past 99. The days countdown
    // changes its form at exactly 86400 seconds and shows one more than the whole days left.
    const std::pair<std::string, const char*> cases[] = {
        {NumberText(6), "6"},
        {NumberText(16.2f), "16.2"},
        {NumberText(123.456789f), "123.4568"},
        {NumberText(9.4608e8f), "946080000"},
        {NumberText(-12345678.f), "-12345678"},
        {NumberText(0.00005f), "0.00005"},
        {TwoDecimalsText(12.5f), "12.50"},
        {MinutesCountdownText(3669), "01:09"},
        {HoursCountdownText(100 * 3600 + 429), "100:07:09"},
        {DaysCountdownText(86399), "23:59:59"},
        {DaysCountdownText(86400), "D-2"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

}  // namespace
}  // namespace ostrela
