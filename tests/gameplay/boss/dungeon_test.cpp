/*
 * Plays whole runs of the instant dungeon and checks how they end: with a win, an escape, a death
 * in the arena or a fall. A test stores what the hero owns, calls Enter, which starts the run and
 * notes the gold, then lets the pilot play. The run's gold and chests are compared with the store
 * afterwards, because a revive lets one run end twice. ExpectTheResultWithTheGoldStoredOnce comes
 * last, as it taps the screens away.
 */
#include "core/constants.h"
#include "core/equipment/unopened_chests.h"
#include "gameplay/boss/boss_test.h"
#include "gameplay/hero/player_parameter_controller.h"
#include "platform/base/fault.h"
#include "support/near.h"

namespace ostrela {
namespace {

// The weakest of the Uncommon pieces.
constexpr int kUncommonWeapon = 7;
constexpr int kUncommonArmor = 2;

constexpr std::string_view kRevive = "ReviveUIController._adButton";
constexpr std::string_view kChest = "OpenChestUIController._getChestButton";
constexpr std::string_view kCard = "OpenChestUIController._gachaEquipmentInfoUI/OKButton";
constexpr std::string_view kResult = "GameOverUIController._goToMainButton";

// A hero of level 5 with all twelve of his points in Attack.
class Dungeon : public BossTest, public testing::WithParamInterface<int> {
protected:
    // The values go into the store before a test body runs, so a test can still add to them until
    // it calls Enter.
    Dungeon() {
        StoreLevel(5);
        StoreValue(GameDataID::AttackPoint, 12);
    }

    // Equipment and experience have to be stored before this call. The gold noted here is what the
    // coins of the run are later added to.
    void Enter(int seed) {
        options().engine.seed = seed;
        StartRun(GameMode::InstantDungeon);
        _goldAtStart = GameDataManager::GetInt(GameDataID::Gold);
    }

    void WearUncommonPieces() {
        for (const EquipmentType type : kWornEquipmentTypes) {
            StoreWornPiece(type, type == EquipmentType::Weapon ? kUncommonWeapon : kUncommonArmor);
        }
    }

    // The run's chests come first, and the gold is counted before they add theirs.
    void ExpectTheResultWithTheGoldStoredOnce() {
        // A revive that shows up here throws and ends the wait at once, so a test that expects one
        // must have taken it already.
        WaitFor("the end of the run", [this] {
            if (IsShown(kRevive)) throw Fault("a revive is offered");
            return IsShown(kChest) || IsShown(kResult);
        });
        // Coins can still arrive after a run has ended, so the gold is read a little later.
        Wait(3);
        // Without this, a run that earned nothing would pass the next check. With 40 coins earned,
        // storing them twice would give 80 more than at the start and fail it.
        EXPECT_GT(CurrentRun()._goldCount, 0);
        EXPECT_EQ(GameDataManager::GetInt(GameDataID::Gold), _goldAtStart + CurrentRun()._goldCount);

        // Polled until the result shows: a card that is open is confirmed before the next chest is
        // tapped, so the loop copes with no chests as well as with several.
        WaitFor("the result screen", [this] {
            for (const std::string_view button : {kCard, kChest}) {
                if (IsShown(button) && IsInteractable(button)) Tap(button);
            }
            return IsShown(kResult);
        });
        EXPECT_FALSE(IsShown("GameOverUIController._restartButton"));
    }

    // Fatalities until the first coins have come, so that a fall has gold to store.
    void EarnGold() {
        // An ASSERT leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop
        // as well.
        for (int jump = 0; jump < 30 && CurrentRun()._goldCount == 0; ++jump) ASSERT_TRUE(_pilot.Jump());
        ASSERT_GT(CurrentRun()._goldCount, 0);
    }

    // Right after a death, which stores the run's chests however often the run ends.
    static void ExpectEachChestStoredOnce() {
        // The lists must agree in order and length, so a chest stored twice makes the stored one
        // too long.
        std::vector<ChestType> stored;
        for (const UnopenedChest chest : ReadUnopenedChests()) stored.push_back(chest.type);
        EXPECT_EQ(stored, Hero()._earnedChestList);
    }

    // Exactly one, so a win that is counted twice does not pass for a win.
    static bool HasWon() { return GameDataManager::GetAchievementCount(AchievementID::RiverOfFlame_Clear) == 1; }

    int _goldAtStart = 0;
};

TEST_P(Dungeon, UncommonEquipmentAndTheBonusFloorsBeatTheBoss) {
    WearUncommonPieces();
    // On odd seeds he gains a level in the course, and so meets a boss five levels stronger.
    if (GetParam() % 2 == 1) store().SetInt("PlayerExp_lowBits", Constants::_requiredExp[5] - 1);
    Enter(GetParam());
    RunTheCourse();
    EXPECT_EQ(Arena()._bossStageTurn, 0) << "the hop into the arena starts no turn";

    while (IsFighting()) _pilot.JumpTo(BestFloor());
    EXPECT_TRUE(HasWon()) << "a boss of level " << Boss()._bossLevel << " has " << Boss()._hp << " left";
    ExpectTheResultWithTheGoldStoredOnce();
}

TEST_P(Dungeon, TheStartingEquipmentOnPlainFloorsLetsHimEscape) {
    Enter(GetParam());
    RunTheCourse();
    // Even a plain blow on every turn leaves the boss standing, so the fight below has to end in
    // an escape.
    EXPECT_LT(Hero()._paramCtrl->GetAttack() * BossStageController::kTurnLimit, Boss()._maxHp);

    while (IsFighting()) _pilot.JumpTo(PlainFloor());
    EXPECT_FALSE(HasWon());
    EXPECT_EQ(_log.Count("Dungeon: Boss Clear = false"), 1);
    ExpectTheResultWithTheGoldStoredOnce();
}

// The end of the range is exclusive: the seeds are 1 to 4, two odd and two even.
INSTANTIATE_TEST_SUITE_P(Seed, Dungeon, testing::Range(1, 5), testing::PrintToStringParamName());

using DungeonRevive = Dungeon;

// The hero dies twice. The first fall must bring him back to where he stood, and the second must
// lead straight to the result. A chest is granted before each fall, so the second store has both
// an old and a new one to get right.
TEST_F(DungeonRevive, IsOfferedForTheFirstFallOnly) {
    Enter(1);
    ASSERT_NO_FATAL_FAILURE(EarnGold());
    Hero().GrantChest(ChestType::Great);
    const int tile = Hero()._currTileIndex;
    const Vec3 position = HeroPosition();

    EXPECT_FALSE(_pilot.Jump(Aim::Miss));
    ExpectEachChestStoredOnce();
    // The order matters: the revive is taken first, then the screen that follows is closed.
    for (const std::string_view button : {kRevive, std::string_view("ServiceScreen._closeButton")}) {
        Until(button);
        Tap(button);
    }
    Wait(0.5f);
    ASSERT_TRUE(_pilot.WaitForTurn());
    EXPECT_THAT(HeroPosition(), IsWithin(0.2f, position));
    ASSERT_TRUE(_pilot.Jump(Aim::Fatality, 4));
    EXPECT_EQ(Hero()._currTileIndex, tile + 4);
    Hero().GrantChest(ChestType::Epic);

    EXPECT_FALSE(_pilot.Jump(Aim::Miss));
    ExpectEachChestStoredOnce();
    ExpectTheResultWithTheGoldStoredOnce();
}

TEST_F(DungeonRevive, IsNotOfferedForADeathInTheArena) {
    Enter(1);
    RunTheCourse();
    while (IsFighting()) _pilot.JumpTo(SunkFloor(false));
    EXPECT_EQ(Hero()._playerState, HeroState::Death);
    EXPECT_EQ(GameDataManager::GetAchievementCount(AchievementID::RiverOfFlame_Death_By_Boss), 1);
    ExpectTheResultWithTheGoldStoredOnce();
}

TEST_F(DungeonRevive, AWinAfterTheReviveStoresTheGoldOnce) {
    WearUncommonPieces();
    Enter(2);
    ASSERT_NO_FATAL_FAILURE(EarnGold());
    EXPECT_FALSE(_pilot.Jump(Aim::Miss));
    // The fall has already stored these coins, so the win may add only what came later: after 10
    // at the fall and 50 in all, 40 more.
    EXPECT_EQ(GameDataManager::GetInt(GameDataID::Gold), _goldAtStart + CurrentRun()._goldCount);
    for (const std::string_view button : {kRevive, std::string_view("ServiceScreen._closeButton")}) {
        Until(button);
        Tap(button);
    }
    ASSERT_TRUE(_pilot.WaitForTurn());

    RunTheCourse();
    while (IsFighting()) _pilot.JumpTo(BestFloor());
    EXPECT_TRUE(HasWon());
    ExpectTheResultWithTheGoldStoredOnce();
}

}  // namespace
}  // namespace ostrela
