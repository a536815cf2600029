/*
 * Plays the tutorial with its cleared flag set to 0 and follows _tutorialPhase from lesson to
 * lesson. The tests differ in how the player errs: holding too long, falling in each phase,
 * letting go early, skipping tiles or missing the Fatality. Each of them ends in
 * ExpectANormalRunToFollow, so every way through must lead to the same place, log and store, and
 * to a run that can be played and lost.
 */
#include <cmath>

#include "driver/target.h"
#include "gameplay/monsters/monster_controller.h"
#include "platform/render/screen.h"
#include "support/near.h"
#include "support/run_test.h"

namespace ostrela {
namespace {

using enum GameManager::TutorialPhase;
using testing::AllOf;
using testing::Ge;
using testing::Lt;

// The start platform brings the valley's stretches up to here.
constexpr float kFirstForestPiece = 44.5f;
constexpr float kForestPieceLength = 30;

class Tutorial : public RunTest {
protected:
    // The flag must be stored before the game starts, as it decides whether the tutorial is
    // played.
    Tutorial() {
        StoreValue(GameDataID::IsTutorialClear, 0);
        StartGame();
        _pilot.WaitForTurn();
    }

    static GameManager::TutorialPhase Phase() { return CurrentRun()._tutorialPhase; }
    bool IsCaptionShown() { return IsShown("PlayUIController._tutorialUI"); }

    // Holds the touch that long, whatever the arrow and the gauge show.
    void Hold(float seconds) {
        const PixelRect picture = Screen::Picture();
        Press(Vec2(picture.origin + picture.size / 2));
        Wait(seconds);
        Release();
        _pilot.WaitForTurn();
    }

    // Put back after a fall, he finds the forest laid out again from 20 behind him. While the start platform stands,
    // the strip keeps to whole pieces after the platform's own stretches of valley, which it would otherwise overlap.
    static void ExpectTheForestAroundHim() {
        const std::vector<float> pieces = ForestPieces();
        // Stops here if the strip is empty, because front() below needs a piece.
        ASSERT_FALSE(pieces.empty());
        const float behind = HeroPosition().z - pieces.front();
        if (FindTarget("StartTileDestroyer")) {
            // Keeping to whole pieces of 30 can shift the strip's front by up to one piece, so 20
            // behind becomes anything from 20 to just under 50.
            EXPECT_THAT(behind, AllOf(Ge(20), Lt(50)));
            // std::remainder measures to the nearest multiple, so a piece at 74.49 is off by -0.01
            // and not by 29.99.
            EXPECT_NEAR(std::remainder(pieces.front() - kFirstForestPiece, kForestPieceLength), 0, 0.01f);
        } else {
            EXPECT_NEAR(behind, 20, 0.01f);
        }
    }

    void JumpUntil(GameManager::TutorialPhase phase) {
        // Ten jumps are the limit, so a lesson that never ends fails the assertion instead of
        // looping on.
        for (int jump = 0; jump < 10 && Phase() != phase; ++jump) _pilot.Jump();
        ASSERT_EQ(Phase(), phase);
    }

    void ExpectANormalRunToFollow() {
        JumpUntil(None);
        EXPECT_TRUE(GameDataManager::GetIsTutorialClear());
        EXPECT_EQ(store().GetInt(StoredKey::kIsTutorialClearStage), 1);
        // Exactly once each, even in the tests that repeat a lesson after a fall.
        for (int step = 1; step <= 6; ++step) EXPECT_EQ(_log.Count(fmt::format("Tutorial Clear = {} Step", step)), 1);
        // The run goes on from where the course ended, at z 135, while the tile numbers begin
        // again at 1.
        EXPECT_THAT(HeroPosition(), IsWithin(0.01f, Vec3(0, 0, 135)));
        EXPECT_EQ(TargetTile()->_index, 1);
        EXPECT_EQ(TextOf("PlayUIController._progressText"), "10") << "the course's count stands until a landing";

        // Both references are taken before the jump, as the target is another tile afterwards.
        const Ref<Node> firstTile = &TargetTile()->node();
        const Ref<Node> firstMonster = TargetTile()->_monsterObj;
        ASSERT_TRUE(_pilot.Jump());
        EXPECT_EQ(TextOf("PlayUIController._progressText"), "1");
        // Nine landings after the first make ten, the first waypoint.
        ASSERT_TRUE(_pilot.Jump(Aim::Fatality, 9));
        EXPECT_EQ(GameDataManager::GetInt(GameDataID::WaypointPos), 10);
        EXPECT_FALSE(firstTile) << "tiles go once they lie behind";
        EXPECT_FALSE(firstMonster) << "a monster tile takes its monster with it";
        EXPECT_FALSE(_pilot.Jump(Aim::Miss)) << "a fall now ends the run";
    }
};

TEST_F(Tutorial, HoldsTheFirstChargeAndLeadsThroughEveryLesson) {
    // Far longer than a charge needs, yet the hero must land on the first tile, at z 17.
    Hold(5);
    EXPECT_EQ(Phase(), ThreeTimeFixedJumpPhase1);
    EXPECT_THAT(HeroPosition(), IsWithin(0.01f, Vec3(0, 0, 17)));

    JumpUntil(NormalAttackPhase);
    const Ref<Node> lessonTile = &TargetTile()->node();
    const Ref<Node> lessonFrog = TargetTile()->_monsterObj;
    _pilot.Launch(Aim::Haymaker);
    // The prompt interrupts the jump, so the test looks at the game before waiting for the next
    // turn.
    Until("PlayUIController._attackTutorialUI");
    Wait(3);
    EXPECT_EQ(Phase(), NormalAttackEndPhase) << "the game waits for the prompt";
    EXPECT_LT(Hero()._playerHp, 100) << "even the best landing is a normal attack";

    _pilot.WaitForTurn();
    // The health lost in the attack lesson is given back before the next turn.
    EXPECT_EQ(Hero()._playerHp, 100);
    ExpectANormalRunToFollow();
    EXPECT_FALSE(lessonTile);
    EXPECT_TRUE(lessonFrog) << "only a monster tile's removal takes the monster that stands on it";
}

TEST_F(Tutorial, AFallInAnyPhaseRepeatsTheSameJump) {
    // One round for each phase: a fall, checks that nothing has moved on, then a good jump. The
    // assertion that the phase changes also keeps the loop from running for ever.
    while (Phase() != None) {
        const auto phase = Phase();
        SCOPED_TRACE(EnumName(phase));
        // Taken before the fall, to be compared once he has been put back.
        const Vec3 position = HeroPosition();
        const int target = TargetTile()->_index;

        // The shortest jump falls short of every tile but the nearest, which the longest flies over.
        const bool isNear = TargetTile()->node().position().z - position.z < 11;
        Hold(isNear ? 1 : 0);
        Wait(1);
        ASSERT_EQ(Phase(), phase);
        EXPECT_EQ(IsCaptionShown(), phase == FatalityAttackPhase) << "only the Fatality's task is told again";
        ExpectTheForestAroundHim();
        EXPECT_THAT(HeroPosition(), IsWithin(0.01f, position));
        EXPECT_EQ(TargetTile()->_index, target);
        EXPECT_EQ(Hero()._playerHp, 100);
        _pilot.Jump();
        ASSERT_NE(Phase(), phase);
    }
    ExpectANormalRunToFollow();
}

TEST_F(Tutorial, GoesOnWhenThePlayerLetsGoEarlyAndJumpsOverTiles) {
    // The first touch is let go at once and the second a little early; after both, the game must
    // stand where a full charge would have brought it.
    Hold(0);
    Hold(0.95f);
    EXPECT_EQ(Phase(), ThreeTimeFixedJumpPhase1);

    // Flies over tiles of the lesson, so the target goes straight to 4 and the phases have to
    // catch up.
    _pilot.JumpTo({0, 0, 39});
    EXPECT_EQ(TargetTile()->_index, 4);
    _pilot.Jump();
    EXPECT_EQ(Phase(), ControllJumpPhase);

    _pilot.Jump(Aim::Fatality, 2);
    _pilot.JumpTo({-3, 0, 105});
    EXPECT_EQ(Phase(), NormalAttackPhase);
    ExpectANormalRunToFollow();
}

TEST_F(Tutorial, RepeatsTheFatalityLessonWithAWholeMonsterUntilItSucceeds) {
    JumpUntil(FatalityAttackPhase);
    const Vec3 position = HeroPosition();
    // The same monster is followed through both attempts, so it must be restored and not replaced;
    // the reference would be lost with it.
    const Ref<MonsterController> frog = &Hero().GetNextTarget().Get<MonsterController>();
    const Vec3 frogPosition = frog->node().position();

    // The second attempt shows that the first one left the lesson fit to be repeated.
    for (int attempt = 0; attempt < 2; ++attempt) {
        _pilot.Jump(Aim::Normal);
        Wait(3);
        ASSERT_EQ(Phase(), FatalityAttackPhase);
        EXPECT_THAT(HeroPosition(), IsWithin(0.01f, position));
        // A normal attack wounds the frog and drives it off, so health and place both have to be
        // restored.
        EXPECT_EQ(frog->_hp, frog->_maxHp);
        EXPECT_THAT(frog->node().position(), IsNear(frogPosition));
        EXPECT_TRUE(TargetTile()->node().Child("Arrow").isShown());
    }
    ExpectANormalRunToFollow();
}

}  // namespace
}  // namespace ostrela
