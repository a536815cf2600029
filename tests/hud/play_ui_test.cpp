/*
 * Holds the display shown during a run against the state of the hero and the run. The tests grant
 * buffs and chests or land blows through the pilot, wait for a moment in the animation and then
 * compare texts, bar widths and positions with the numbers behind them. Timing matters throughout:
 * several checks look at a stage that is over a second later, so the waits belong to what is
 * tested. The last tests stop and leave a time trial.
 */
#include <fmt/core.h>

#include "core/data/game_data_manager.h"
#include "driver/aiming.h"
#include "driver/target.h"
#include "gameplay/monsters/monster_controller.h"
#include "gameplay/path/target_tile_controller.h"
#include "platform/engine.h"
#include "platform/scene/input.h"
#include "platform/scene/time.h"
#include "platform/ui/text.h"
#include "support/run_test.h"

namespace ostrela {
namespace {

class PlayUITest : public RunTest {
protected:
    // The other helpers put this prefix on for themselves and take the bare name, so wrapping
    // their argument in it as well would double the prefix.
    static std::string Field(std::string_view name) { return fmt::format("PlayUIController.{}", name); }
    std::string Reads(std::string_view field) { return TextOf(Field(field)); }
    bool Shows(std::string_view field) { return IsShown(Field(field)); }
    Rect& RectOf(std::string_view field) { return Find(Field(field)).Get<Rect>(); }
};

TEST_F(PlayUITest, ABlowShowsAtOnceOnTheBarAndASecondLaterOnItsTrail) {
    StartRun();
    // Has to be taken before the blow, being the full value that the text and the bar are measured
    // against.
    const int fullHp = Hero()._playerHp;
    _pilot.Launch(Aim::Normal);
    Until(Field("_damageTextEffect"));

    const int hp = Hero()._playerHp;
    // The full bar is 264 wide, so 75 of 100 points would leave 198.
    const float width = 264.0f * static_cast<float>(hp) / static_cast<float>(fullHp);
    ASSERT_LT(hp, fullHp);
    EXPECT_EQ(Reads("_damageTextEffect"), fmt::format("-{}", fullHp - hp));
    EXPECT_EQ(Reads("_currentHpText"), fmt::format("{}/{}", hp, fullHp));
    EXPECT_TRUE(Shows("_damageEffectImage"));
    EXPECT_NEAR(RectOf("_hpGaugeForegroundImage").size().x, width, 0.01f);

    Wait(0.9f);
    EXPECT_FALSE(Shows("_damageTextEffect"));
    EXPECT_FALSE(Shows("_damageEffectImage"));
    // The trail is still full when the damage text has gone, and has shrunk to the bar's width
    // four seconds later.
    EXPECT_EQ(RectOf("_hpGaugeBackgroundImage").size().x, 264);
    Wait(4);
    EXPECT_NEAR(RectOf("_hpGaugeBackgroundImage").size().x, width, 0.01f);
}

TEST_F(PlayUITest, FatalitiesRaiseTheComboTheGoldAndTheExperience) {
    StartRun();
    Hero().GrantBuff(ShrineType::Gold);
    EXPECT_EQ(Reads("_goldBoostText"), "100");

    _pilot.Launch(Aim::Haymaker);
    // Waits for the first blow to land before the next is aimed; together they make the combo and
    // the progress of 2.
    Until(Field("_haymakerEffectObj"));
    EXPECT_FALSE(Shows("_fatalityEffectObj"));
    _pilot.Jump(Aim::Fatality);
    Wait(2);

    EXPECT_FALSE(Shows("_haymakerEffectObj"));
    EXPECT_EQ(Reads("_comboText"), "2");
    EXPECT_EQ(Reads("_progressText"), "2");
    ASSERT_GT(CurrentRun()._goldCount, 0);
    EXPECT_EQ(Reads("_earnedGoldText"), std::to_string(CurrentRun()._goldCount));
    const auto exp = static_cast<float>(GameDataManager::GetPlayerExp());
    ASSERT_GT(exp, 0);
    // The first level needs 100 points on a bar of 250, so 20 points would fill 50.
    EXPECT_NEAR(RectOf("_xpGaugeForegroundImage").size().x, exp / 100 * 250, 0.01f);
}

TEST_F(PlayUITest, APanelAndAMapIconFollowTheNextMonsterUntilItDies) {
    StartRun();
    Wait(2);
    const Node& monster = *TargetTile()->_monsterObj;
    const int maxHp = monster.Get<MonsterController>()._maxHp;
    EXPECT_EQ(TextOf(Field("_monsterInfoUICtrl[0]/Gauge")), fmt::format("{0} / {0}", maxHp));
    const Vec2 offset = CentreOf(Field("_monsterInfoUICtrl[0]")) - CentrePixelOf(monster);
    EXPECT_LT(glm::length(offset), 130);

    const float ahead = TargetTile()->node().position().z - Hero().node().position().z;
    // The map shows 50 units on a height of 535: a monster 10 units ahead has its icon at 107.
    EXPECT_NEAR(RectOf("_minimapTileTypeImage[0]").anchoredPosition().y, ahead / 50 * 535, 0.1f);
    EXPECT_EQ(RectOf("_minimapUI").anchoredPosition().x, 46);
    EXPECT_TRUE(Shows("_minimapTileTypeImage[0]"));
    for (int icon = 0; icon < 10; ++icon) {
        const std::string field = fmt::format("_minimapTileTypeImage[{}]", icon);
        if (!Shows(field)) continue;
        EXPECT_EQ(RectOf(field).size(), Vec2(46)) << "the picture's own size, the strip's width: " << field;
    }

    _pilot.Jump(Aim::Fatality);
    Wait(1.5f);
    EXPECT_FALSE(Shows("_minimapTileTypeImage[0]"));
    // A panel that is not needed is moved out of sight, not switched off, so its position has to
    // be checked.
    EXPECT_EQ(RectOf("_monsterInfoUICtrl[0]").anchoredPosition().y, 2000);
}

TEST_F(PlayUITest, AFarMonstersPanelNeverSlipsUnderTheBarsAtTheTop) {
    StartRun();
    // Pixels count upwards; the row of tallies ends half a plate below its texts.
    const float barsBottom = CentreOf(Field("_comboText")).y - 19;
    // Counts the panels that were really compared, since a run in which all of them are skipped
    // would otherwise pass.
    int panelsSeen = 0;
    for (int jump = 0; jump < 6; ++jump) {
        for (int panel = 0; panel < 4; ++panel) {
            const std::string name = Field(fmt::format("_monsterInfoUICtrl[{}]/Name", panel));
            const float top = CentreOf(name).y + Find(name).Get<Rect>().size().y / 2;
            // Skips panels whose top is beyond the upper edge, those put away among them.
            if (top > 1136) continue;
            ++panelsSeen;
            EXPECT_LT(top, barsBottom) << "panel " << panel << " after " << jump << " jumps";
        }
        _pilot.Jump(jump == 3 ? Aim::Normal : Aim::Fatality);
        Wait(0.1f);
    }
    EXPECT_GE(panelsSeen, 3) << "too few panels were looked at";
}

TEST_F(PlayUITest, BuffsLineUpNewestFirstAndOnlyTheirIconsKeepAPressFromTheHero) {
    StartRun();
    Hero().GrantBuff(ShrineType::Attack);
    Hero().GrantBuff(ShrineType::Gold);
    Wait(0.5f);
    // Gold was granted last and takes the first place at -190; attack moves to -290 and the third
    // icon to -390, each 100 below the one before.
    EXPECT_EQ(RectOf("_shrineBuffIconImage[2]").anchoredPosition(), Vec2(-40, -190));
    EXPECT_EQ(RectOf("_shrineBuffIconImage[0]").anchoredPosition(), Vec2(-40, -290));
    EXPECT_EQ(RectOf("_shrineBuffIconImage[4]").anchoredPosition(), Vec2(-40, -390));
    EXPECT_EQ(Reads("_shrineBuffIconImage[0]"), std::to_string(Hero()._attackBonusCount));

    Press(Field("_shrineBuffIconImage[0]"));
    EXPECT_TRUE(Shows("_buffInfoUIImage"));
    EXPECT_EQ(Reads("_buffInfoText"), "Your attacks deal double damage.");
    EXPECT_EQ(Hero()._playerState, PlayerController::PlayerState::WaitInput);
    Release();
    EXPECT_FALSE(Shows("_buffInfoUIImage"));

    // The chest count is part of the display too, yet a press on it goes through to the hero and
    // starts his gauge.
    Press(CentreOf(Field("_chestCountText[0]")));
    EXPECT_EQ(Hero()._playerState, PlayerController::PlayerState::SetGauge);
}

TEST_F(PlayUITest, AWatchedVideoDoublesExperienceAndItsButtonGoesForGood) {
    StoreLevel(5);
    StartRun();
    Wait(2);
    Tap(Field("_adBuffButton/Button"));
    Until("ServiceScreen._closeButton");
    Tap("ServiceScreen._closeButton");
    Wait(1);

    EXPECT_EQ(Hero()._xpBonus, 2);
    EXPECT_TRUE(Shows("_shrineBuffIconImage[3]"));
    EXPECT_FALSE(Shows("_adBuffButton"));
    EXPECT_EQ(_log.Count("Game Buff Ad View = true"), 2);
}

TEST_F(PlayUITest, ChestBannersTakeTurnsWheneverTheirChestsArrive) {
    StartRun();
    Hero().GrantChest(ChestType::Epic);
    Hero().GrantChest(ChestType::Small);
    Wait(1);
    EXPECT_EQ(Reads("_earnedChestUI"), "Epic Chest");
    Wait(2.2f);
    // At 3.2 seconds the first banner has had its turn, and the second follows in the order of
    // granting.
    EXPECT_EQ(Reads("_earnedChestUI"), "Small Chest");
    EXPECT_EQ(Reads("_chestCountText[3]"), "x1");

    // In the short rest after the last banner, when the queue is already empty.
    WaitFor("the second chest", [&] { return Reads("_chestCountText[0]") == "x1"; });
    Hero().GrantChest(ChestType::Small);
    Wait(2.6f);
    EXPECT_EQ(Reads("_chestCountText[0]"), "x2");
    EXPECT_FALSE(Shows("_earnedChestUI"));
}

TEST_F(PlayUITest, TheTimeTrialsClockRunsDownAndStandsStillForTheExitQuestion) {
    StartRun(GameMode::TimeTrial);
    // Refers to the live label, so each later reading gives the text of that moment.
    const Text& clock = Find(Field("_timeTrialRemainTimeText")).Get<Text>();
    EXPECT_FALSE(Shows("_currentHpText"));
    EXPECT_EQ(clock.color(), kWhite);

    Tap(Field("_timeTrialPauseButton"));
    // One more frame before the text is taken down, so that the clock has settled after the tap.
    Step();
    // Needs to be a copy; a reference would be compared with itself and always match.
    const std::string paused = clock.text();
    Wait(2);
    EXPECT_EQ(clock.text(), paused);
    Tap("PopupUIController._cancelButton");

    WaitFor("the last ten seconds", [] { return CurrentRun()._timeTrialRemainTime < 9.9f; });
    EXPECT_EQ(clock.color(), kRed);
    // The time runs on below zero while the text stops at 0s. The duration comes to 20 seconds,
    // without the two spent in the question.
    WaitFor("the end", [] { return CurrentRun()._timeTrialRemainTime < -0.2f; });
    EXPECT_EQ(clock.text(), "0s");
    EXPECT_NEAR(Hero()._timeTrialDuration, 20, 0.05f);
}

TEST_F(PlayUITest, OnceLeavingATimeTrialIsConfirmedNothingStopsIt) {
    StartRun(GameMode::TimeTrial);
    // Becomes empty when the run is destroyed, which is how the end of the scene is noticed below;
    // a plain reference would dangle by then.
    const Ref<GameManager> run = &CurrentRun();
    Pause();
    Resume();
    // Coming back does not start time again while the question is open.
    EXPECT_EQ(Time::Scale(), 0);
    Wait(0.5f);
    Press("PopupUIController._okButton");
    // In one frame, as the scene is replaced at the end of the next.
    engine().input().Post({.kind = InputEvent::Kind::Release, .position = engine().input().pointer()});
    Pause();
    // The old run must still be alive here, or the next two checks would say nothing about it.
    ASSERT_TRUE(run);
    EXPECT_FALSE(IsShown("PopupUIController"));
    EXPECT_EQ(Time::Scale(), 1);
    Resume();
    WaitFor("the lobby", [&] { return !run; });
}

}  // namespace
}  // namespace ostrela
