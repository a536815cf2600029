/*
 * Fights the Minotaur behind the portals of a normal run: the bonus floors, what a win, an escape
 * or a death leaves behind, and the cost of drawing it. EnterWith brings a hero of level 30 to his
 * first turn in the arena, and tests differ in how they share his points between attack and
 * health. Many points in attack win the fight, while many in health make him last through it. The
 * floors are read anew on each turn, because the arena draws them again.
 */
#include <algorithm>
#include <set>

#include "gameplay/boss/boss_test.h"
#include "gameplay/hero/player_parameter_controller.h"
#include "platform/render/mesh_view.h"
#include "support/drawing_budget.h"
#include "support/near.h"

namespace ostrela {
namespace {

// Portals come from tile 50 on.
class PortalBoss : public BossTest {
protected:
    // The points decide the course of the fight, so they are stored before the run starts. On
    // return the hero stands in the arena with his first turn open.
    void EnterWith(int attackPoints, int healthPoints) {
        StoreWaypoint(25);
        StoreLevel(30);
        StoreValue(GameDataID::AttackPoint, attackPoints);
        StoreValue(GameDataID::HealthPoint, healthPoints);
        StartRun();
        EnterThroughPortal();
    }

    static int Count(AchievementID id) { return GameDataManager::GetAchievementCount(id); }

    // The anchor's children are rows and their children are floors. A smashed floor keeps its node
    // but has its view switched off, so the view decides what counts.
    static int StandingFloors() {
        int count = 0;
        for (const auto& row : Arena()._centerAnchor->children()) {
            for (const auto& floor : row->children())
                count += floor->tag() == "BossStageFloor" && floor->Get<MeshView>().isEnabled();
        }
        return count;
    }

    // The floors lie several units below zero, so their height is flattened before the distance is
    // taken.
    static void ExpectSafeFloorsClearOfBoth() {
        EXPECT_EQ(Arena().safeFloors().size(), 10u);
        for (const Ref<Node>& floor : Arena().safeFloors()) {
            EXPECT_TRUE(floor->Get<MeshView>().isEnabled());
            EXPECT_GT(glm::distance(WithY(floor->position(), 0), HeroPosition()), 4.9f);
            EXPECT_GT(glm::distance(WithY(floor->position(), 0), Boss().node().position()), 4.9f);
        }
    }
};

TEST_F(PortalBoss, TheBonusFloorsDoubleTripleAndHeal) {
    EnterWith(0, 60);
    const int attack = Hero()._paramCtrl->GetAttack();
    const int health = Hero()._paramCtrl->GetHealth();

    // A floor that is out of reach in one fight is looked for again in the next.
    std::set<int> untried{1, 2, 3};
    // At six turns a fight, 18 turns are enough for three fights.
    for (int turn = 0; turn < 18 && !untried.empty(); ++turn) {
        if (!IsFighting()) EnterThroughPortal();
        ExpectSafeFloorsClearOfBoth();
        const int bossHp = Boss()._hp;
        const int heroHp = Hero()._playerHp;
        // Ordered so that a multiplier less one is its index: the heal floor strikes once and
        // comes first, and 3 finds the triple floor at index 2.
        const Ref<Node> byMultiplier[] = {Arena().healFloor(), Arena().attack2xFloor(), Arena().attack3xFloor()};
        // The heal floor counts only when the hero has lost health, as otherwise its effect could
        // not be seen.
        const auto found = std::ranges::find_if(untried, [&](int multiplier) {
            return FirstInReach({byMultiplier[multiplier - 1]}) && (multiplier > 1 || heroHp < health);
        });
        if (found == untried.end()) {
            // A blow gives the heal floor something to do.
            ASSERT_TRUE(_pilot.JumpTo(heroHp == health ? SunkFloor(false) : PlainFloor()));
            continue;
        }
        // Copied before the erase, which invalidates the iterator.
        const int multiplier = *found;
        untried.erase(found);
        ASSERT_TRUE(_pilot.JumpTo(*FirstInReach({byMultiplier[multiplier - 1]})));
        EXPECT_EQ(bossHp - Boss()._hp, multiplier * attack);
        // The heal is a fifth of the maximum and stops there: with 550 of 600 left, 120 more would
        // make 670, so 600 is expected. The other two floors leave his health alone.
        EXPECT_EQ(Hero()._playerHp, multiplier == 1 ? std::min(heroHp + health / 5, health) : heroHp);
    }
    EXPECT_THAT(untried, testing::IsEmpty());
    // One each for the double and the triple floor; the heal floor adds nothing.
    EXPECT_EQ(Count(AchievementID::GetMultiplePower), 2);
}

// After the win he is back at the gate he came through, which is closed, and his next target is
// the tile after it. The next portal then has to bring a boss of full health, at the level that
// belongs to the tile reached by then.
TEST_F(PortalBoss, BeatenHeLeavesHisChestAndTheRunGoesOnToAFreshOne) {
    EnterWith(80, 7);
    // Remembered before the fight, to compare his place with it afterwards.
    const Ref<Node> gate = CurrentRun()._bossPortalTile->_monsterObj;
    const int tile = Hero()._currTileIndex;
    const size_t chests = Hero()._earnedChestList.size();
    EXPECT_EQ(StandingFloors(), 60);

    while (IsFighting()) _pilot.JumpTo(BestFloor());
    EXPECT_EQ(Count(AchievementID::KillMinos), 1);
    ASSERT_EQ(Hero()._earnedChestList.size(), chests + 1);
    EXPECT_EQ(Hero()._earnedChestList.back(), ChestType::Large);
    EXPECT_THAT(HeroPosition(), IsWithin(0.01f, gate->position()));
    EXPECT_FALSE(gate->Child("ThemeChangePortal").isShown());
    EXPECT_EQ(TargetTile()->_index, tile + 1);

    EnterThroughPortal();
    EXPECT_EQ(Boss()._bossLevel, PortalBossLevel(Hero()._currTileIndex));
    EXPECT_EQ(Boss()._hp, Boss()._maxHp);
    EXPECT_EQ(StandingFloors(), 60) << "the smashed floors are back";
}

// The floors of the turn that will not come rise green around his corpse, with their markers, as in any other turn.
TEST_F(PortalBoss, AKillingBlowStillLaysOutTheNextTurn) {
    EnterWith(80, 7);
    // LaunchAt is used because no turn follows the killing blow. The wait therefore ends on the
    // boss's death as well as on the hero's next turn.
    while (Boss()._hp > 0) {
        ASSERT_TRUE(_pilot.LaunchAt(BestFloor()));
        WaitFor("the end of the turn", [] { return Boss()._hp <= 0 || Hero()._playerState == HeroState::WaitInput; });
    }
    // A kill on the last turn would leave no next turn to lay out, and the checks below would have
    // nothing to look at.
    ASSERT_LT(Arena()._bossStageTurn, BossStageController::kTurnLimit);
    Wait(2.5f);

    ExpectSafeFloorsClearOfBoth();
    for (const Ref<Node>& floor : Arena().safeFloors()) {
        EXPECT_NE(floor->Get<MeshView>().color(), kWhite);
        EXPECT_GT(floor->position().y, -4.85f) << "lifted";
    }
    for (Node* marked : {Arena().attack2xFloor(), Arena().attack3xFloor(), Arena().healFloor()}) {
        ASSERT_TRUE(marked);
        EXPECT_NEAR(marked->position().y, -4.7f, 0.01f);
        ASSERT_EQ(marked->children().size(), 1u);
        EXPECT_TRUE(marked->children().front()->isShown());
    }
}

// While the boss charges, the markers still show where the bonuses lay; only a multiplier that the hero took is gone.
TEST_F(PortalBoss, TheChargeLeavesTheMarkersThatTheHeroDidNotTake) {
    EnterWith(0, 60);
    for (int turn = 0; turn < 3; ++turn) {
        SCOPED_TRACE(turn);
        const Vec3 landing = BestFloor();
        const Node* taken = nullptr;
        // The floor is recognised by its top, since BestFloor gives only a position. It stays null
        // when he lands on neither multiplier, and then all three markers must remain, that of the
        // heal floor included.
        for (Node* multiplier : {Arena().attack2xFloor(), Arena().attack3xFloor()}) {
            if (multiplier && glm::distance(TopOf(*multiplier), landing) < 0.01f) taken = multiplier;
        }
        ASSERT_TRUE(_pilot.LaunchAt(landing));
        // The count stands at the loop's own number until the charge begins, so going past it
        // marks the start.
        WaitFor("the charge", [turn] { return Arena()._bossStageTurn > turn; });
        Wait(2.2f);
        for (Node* marked : {Arena().attack2xFloor(), Arena().attack3xFloor(), Arena().healFloor()}) {
            EXPECT_EQ(marked->children().front()->isShown(), marked != taken);
        }
        _pilot.WaitForTurn();
    }
}

// Unlike a beaten boss, one that he escapes from keeps his level and his wounds. Only the count of
// turns starts again.
TEST_F(PortalBoss, EscapesAfterSixChargesAndIsStillWoundedAtTheNextPortal) {
    EnterWith(0, 80);
    int charges = 0;
    for (; IsFighting(); ++charges) ASSERT_TRUE(_pilot.JumpTo(PlainFloor()));
    EXPECT_EQ(charges, 6);
    const int level = Boss()._bossLevel;
    const int hp = Boss()._hp;
    EXPECT_LT(hp, Boss()._maxHp);

    EnterThroughPortal();
    EXPECT_EQ(Boss()._bossLevel, level);
    EXPECT_EQ(Boss()._hp, hp);
    EXPECT_EQ(Arena()._bossStageTurn, 0);
    EXPECT_EQ(_log.Count("Game: Boss Clear = false"), 1);
}

// Without health points he has 100 health. The first blow leaves him alive and the second kills
// him, so the boss must take less than 100 but at least half of it. A sunk floor also costs him
// his own strike and his combo.
TEST_F(PortalBoss, StrikesAHeroOnASunkFloorWhoRecoversOnceAndDiesOfTheSecondBlow) {
    EnterWith(0, 0);
    ASSERT_TRUE(_pilot.JumpTo(SunkFloor(false)));
    EXPECT_EQ(Hero()._playerHp, 100 - Boss()._attack);
    EXPECT_EQ(Boss()._hp, Boss()._maxHp);
    EXPECT_EQ(CurrentRun()._comboCount, 0);

    EXPECT_FALSE(_pilot.JumpTo(SunkFloor(false)));
    EXPECT_EQ(Count(AchievementID::Death_By_MinosAttack), 1);
}

TEST_F(PortalBoss, ThrowsAHeroAtTheEdgeOffTheArena) {
    EnterWith(0, 80);
    EXPECT_FALSE(_pilot.JumpTo(SunkFloor(true)));
    // Health left over shows that the fall killed him and not the blow, which is why his points
    // went into health.
    EXPECT_GT(Hero()._playerHp, 0);
    EXPECT_EQ(Count(AchievementID::Death_By_MinosFall), 1);
}

// The forest's arena keeps to what a phone without a GPU can draw: the flight in, the turns and a fall.
TEST_F(PortalBoss, TheArenaKeepsToTheDrawingBudget) {
    // Watching starts before the run does, so that the flight into the arena is measured too.
    DrawingBudgetWatch budget;
    budget.Watch(*this);
    EnterWith(0, 0);
    // The results are ignored, since he may die on the way. The miss that follows adds a fall if
    // he is still fighting.
    for (int turn = 0; turn < 3 && IsFighting(); ++turn) _pilot.Jump(Aim::Fatality);
    if (IsFighting()) _pilot.Jump(Aim::Miss);
    Wait(3);
    budget.ExpectWithinBudget();
}

}  // namespace
}  // namespace ostrela
