/*
 * Follows the hero through real runs: charging and landing, waypoints, buffs, healing, the time
 * trial, revival and his costume. Tests store a state, start the run, and often set his health or
 * a monster's directly, so that one blow gives a result that can be worked out beforehand. Several
 * then interfere at an awkward moment, such as a press in flight, a second contact or damage
 * during a refill, and check that the event still counts once. What belongs to the current target
 * is read before the jump, because the target moves on with him.
 */
#include <set>

#include <gmock/gmock.h>

#include "core/data/game_data_manager.h"
#include "driver/aiming.h"
#include "gameplay/hero/player_collision_controller.h"
#include "gameplay/hero/player_costume_controller.h"
#include "gameplay/hero/player_parameter_controller.h"
#include "gameplay/hero/weapon_trail_controller.h"
#include "gameplay/monsters/monster_controller.h"
#include "gameplay/path/target_tile_controller.h"
#include "platform/physics/collider.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_view.h"
#include "platform/render/texture.h"
#include "platform/ui/image.h"
#include "support/near.h"
#include "support/run_test.h"

namespace ostrela {
namespace {

using testing::ElementsAre;

constexpr Vec2 kMiddle{320, 568};

// Looked up at each call, so after a jump it is the next monster. A test that still needs the old
// one keeps a Ref to it.
MonsterController& Target() {
    return Hero().GetNextTarget().Get<MonsterController>();
}

int StoredGold() {
    return GameDataManager::GetInt(GameDataID::Gold);
}

class HeroTest : public RunTest {
protected:
    // Tests that need another level overwrite the experience before they start the run.
    HeroTest() { StoreLevel(20); }

    float Charge() { return Hero()._jumpingGaugeFillImage->fillAmount(); }
};

// At half a gauge per second, two seconds fill it and 1.6 more bring it down by 0.8 to 0.2. The
// range is then 7 + 18 * 0.2 = 10.6, which he must cover although the screen is pressed again on
// the way.
TEST_F(HeroTest, AHeldChargeRunsUpAndDownAndAPressInFlightDoesNothing) {
    StartRun();
    Press(kMiddle);
    Wait(2);
    EXPECT_NEAR(Charge(), 1, 0.02f);
    Wait(1.6f);
    EXPECT_NEAR(Charge(), 0.2f, 0.02f);
    // Taken from the gauge as it stands just before the release, so a small error in timing does
    // not matter.
    const float range = 7 + 18 * Charge();

    Release();
    Wait(0.5f);
    Press(kMiddle);
    EXPECT_EQ(Hero()._playerState, HeroState::Jumping);
    WaitFor("him to come down", [] { return Hero().node().position().y < 0.05f; });
    // He starts at the origin, so the length of his position is the distance flown.
    EXPECT_NEAR(glm::length(Hero().node().position()), range, 0.25f);
}

TEST_F(HeroTest, APressInTheBarsOfALandscapeWindowChargesTheJump) {
    options().engine.screenSize = PixelSize(1280, 720);
    StartRun();
    // Close to the left edge, outside the upright picture in the middle of the wide window.
    Press(Vec2(20, 360));
    EXPECT_EQ(Hero()._playerState, HeroState::SetGauge);
}

TEST_F(HeroTest, OneLandingIsResolvedOnce) {
    StartRun();
    // Taken before the launch, because the target changes once he has landed.
    Node& tile = TargetTile()->node();
    _pilot.Launch(Aim::Fatality);
    WaitForHero(HeroState::FatalityAttackState);

    // A short ray from half a unit under the tile straight up finds the collider he stands on.
    // Reporting it a second time imitates a repeated contact, which must add neither a blow nor a
    // cleared tile.
    Collider* top = Pick({WithY(tile.position(), -0.5f), kUp}, 1, Layer::World);
    ASSERT_TRUE(top && top->tag() == "StepstoneTag");
    Hero().node().Get<PlayerCollisionController>().OnContact(*top);
    _pilot.WaitForTurn();
    EXPECT_EQ(Hero()._fatalityCnt, 1);
    EXPECT_EQ(CurrentRun()._clearCount, 1);
}

// The first run falls without reaching a waypoint, which shortens the distance from 30 to 28. The
// second starts from the same store and must meet the waypoint by tile 70 + 28 = 98. Taking it
// raises the level to 5 and sets the distance to 35.
TEST_F(HeroTest, AWaypointMovesTheNextStartOnAndARunWithoutOneBringsItNearer) {
    // The fourth waypoint lies 10 + 15 + 20 + 25 tiles on, and lays the next 30 beyond it.
    StoreValue(GameDataID::WaypointLevel, 4);
    StoreValue(GameDataID::WaypointPos, 70);
    StoreValue(GameDataID::WaypointDistance, 30);
    StartRun();
    EXPECT_FALSE(_pilot.Jump(Aim::Miss));
    EXPECT_EQ(GameDataManager::GetInt(GameDataID::WaypointDistance), 28);

    Quit();
    StartRun();
    // The waypoint may be the target itself or lie beside it, so both are looked at. The return
    // type is spelled out because the two returns would otherwise disagree.
    const auto waypointInReach = []() -> const TargetTileController* {
        for (const TargetTileController* tile : {TargetTile(), EventTileBesideTarget()}) {
            if (tile && tile->_tileType == TileType::Waypoint) return tile;
        }
        return nullptr;
    };
    while (!waypointInReach()) ASSERT_TRUE(_pilot.Jump() && Hero()._currTileIndex < 70 + 28);
    const TargetTileController* waypoint = waypointInReach();
    const int index = waypoint->_index;
    const int clearCount = CurrentRun()._clearCount;
    ASSERT_TRUE(_pilot.Jump(Aim::Event));
    EXPECT_EQ(Hero()._currTileIndex, index);
    EXPECT_EQ(CurrentRun()._clearCount, clearCount + 1);
    EXPECT_EQ(GameDataManager::GetInt(GameDataID::WaypointLevel), 5);
    EXPECT_EQ(GameDataManager::GetInt(GameDataID::WaypointPos), index);
    // The death that follows leaves the new distance as it is.
    EXPECT_FALSE(_pilot.Jump(Aim::Miss));
    EXPECT_EQ(GameDataManager::GetInt(GameDataID::WaypointDistance), 35);
}

TEST_F(HeroTest, AnExchangeThatKillsBothGivesNoRewardAndEndsTheRun) {
    StartRun();
    const int64_t exp = GameDataManager::GetPlayerExp();
    const Ref<MonsterController> frog = &Target();
    // Exactly one counter-blow's worth, so he dies in the same exchange that kills the frog.
    Hero()._playerHp = frog->_attack;

    EXPECT_FALSE(_pilot.Jump(Aim::Normal));
    EXPECT_EQ(frog->_hp, 0);
    EXPECT_EQ(GameDataManager::GetPlayerExp(), exp);
    EXPECT_EQ(GameDataManager::GetAchievementCount(AchievementID::Death_By_Frog), 1);
}

// Attack is granted twice but stands in the list once, moved to the front. Of the two fatality
// buffs the later one sets the bonus, 0.5. They run out after 1 + 2 = 3 actions and the attack
// buff after 5, when the gold buff still has 5 left.
TEST_F(HeroTest, BuffsLastTheirActionsAndTheTwoFatalityBuffsEndTogether) {
    StartRun();
    PlayerController& hero = Hero();
    for (const ShrineType kind :
         {ShrineType::Attack, ShrineType::Fatality, ShrineType::FatalityDebuff, ShrineType::Gold, ShrineType::Attack}) {
        hero.GrantBuff(kind);
    }
    EXPECT_THAT(hero._earnedShrineList,
                ElementsAre(ShrineType::Attack, ShrineType::Gold, ShrineType::FatalityDebuff, ShrineType::Fatality));
    EXPECT_EQ(hero._fatalityBonus, 0.5f);

    const Ref<MonsterController> frog = &Target();
    // Enough health to survive the doubled blow, so that the damage can be measured.
    frog->_hp = 1000;
    _pilot.Jump(Aim::Normal);
    EXPECT_EQ(frog->_hp, 1000 - 2 * hero._paramCtrl->GetAttack());
    _pilot.Jump(Aim::Fatality, 2);
    EXPECT_THAT(hero._earnedShrineList, ElementsAre(ShrineType::Attack, ShrineType::Gold));
    EXPECT_EQ(hero._fatalityBonus, 1);
    _pilot.Jump(Aim::Fatality, 2);
    EXPECT_THAT(hero._earnedShrineList, ElementsAre(ShrineType::Gold));
    EXPECT_EQ(hero._attackBonus, 1);
    EXPECT_EQ(hero._goldBonusCount, 5);
}

TEST_F(HeroTest, AStrikeDrainsLifeAndEveryActionRegenerates) {
    StartRun();
    PlayerController& hero = Hero();
    // Set after the start, directly in the computed statistics, so that the sums below do not
    // depend on equipment.
    hero._paramCtrl->_statistics[Index(StatType::Attack)] = 45;
    hero._paramCtrl->_statistics[Index(StatType::HpStolen)] = 10;
    hero._paramCtrl->_statistics[Index(StatType::HealthRegen)] = 3;
    hero._playerHp = 50;

    _pilot.Jump(Aim::Fatality);
    Wait(0.5f);
    // A tenth of 45 is 4.5 and counts as 5, and the regeneration adds 3, which makes 58.
    EXPECT_EQ(hero._playerHp, 50 + 5 + 3);
    const int counterBlow = Target()._attack;
    _pilot.Jump(Aim::Normal);
    Wait(0.5f);
    // A normal blow brings back no life: only the counter-blow and the regeneration change the 58.
    EXPECT_EQ(hero._playerHp, 58 - counterBlow + 3);
}

TEST_F(HeroTest, ALevelUpHealsAndLeavesTheNextTargetToItsWindow) {
    // One short of the 100 that level 2 takes, so the first monster raises him.
    store().SetInt("PlayerExp_lowBits", 99);
    StartRun();
    // Launched without waiting for the turn, which does not come while the window is open.
    _pilot.Launch(Aim::Normal);
    Until("LevelUpUIController._getRewardButton");
    Wait(3);
    EXPECT_EQ(Hero()._paramCtrl->_characterLevel, 2);
    EXPECT_EQ(Hero()._playerHp, Hero()._paramCtrl->GetHealth());
    // Three seconds after the window came he is still in his attack, so the run does wait for it.
    EXPECT_EQ(Hero()._playerState, HeroState::Attack);
    EXPECT_TRUE(_pilot.WaitForTurn());
}

class RefillTest : public HeroTest {
protected:
    static constexpr int kHealOutcome = 5;

    // Returns with the bar creeping up from 50.
    void BeginRefill() {
        StartRun();
        Hero()._playerHp = 50;
        // The prize hides whatever it is taken from, which the next jump must not need.
        Hero().SetNextTarget(Node::Create("Wheel"));
        Hero().LandingWheelOfFortune(kHealOutcome);
        Wait(1.2f);
        // The health itself has not changed yet, which leaves the tests below a moment to
        // interfere before the healing is added.
        ASSERT_EQ(Hero()._playerHp, 50);
    }
};

// 50 less 30 leaves 20, and the fifth is added to that. A refill that wrote back a total worked
// out at its start would undo the damage.
TEST_F(RefillTest, KeepsTheDamageThatCameMeanwhile) {
    BeginRefill();
    Hero().SetDamage(30);
    Wait(5);
    EXPECT_EQ(Hero()._playerHp, 20 + Hero()._paramCtrl->GetHealth() / 5);
}

TEST_F(RefillTest, NeverExceedsTheMaximum) {
    BeginRefill();
    // One below the maximum, so nearly all of the healing has to be cut off.
    Hero()._playerHp = Hero()._paramCtrl->GetHealth() - 1;
    Wait(5);
    EXPECT_EQ(Hero()._playerHp, Hero()._paramCtrl->GetHealth());
}

TEST_F(RefillTest, GivesADeadHeroNothing) {
    BeginRefill();
    // Takes exactly what he has left, and the healing still under way must not bring him back.
    Hero().SetDamage(50);
    Wait(4);
    EXPECT_EQ(Hero()._playerState, HeroState::Death);
    EXPECT_EQ(Hero()._playerHp, 0);
}

TEST_F(HeroTest, ATimeTrialCostsNoHealthPaysInSecondsAndStoresCoinsThatArriveAfterItsEnd) {
    StartRun(GameMode::TimeTrial);
    const int hp = Hero()._playerHp;
    // Leaves the monster one point, so that even the normal blow kills it and earns its seconds.
    Target()._hp = 1;
    _pilot.Jump(Aim::Normal);
    _pilot.Jump(Aim::Fatality);
    _pilot.Jump(Aim::Haymaker);
    EXPECT_EQ(Hero()._playerHp, hp);
    // Time left plus time used does not depend on how long the jumps took. It must be the 20
    // seconds of the start plus 1, 2.5 and 4.5 for the three blows, which is 28.
    EXPECT_NEAR(CurrentRun()._timeTrialRemainTime + Hero()._timeTrialDuration, 20 + 1 + 2.5f + 4.5f, 0.01f);

    Hero().GrantBuff(ShrineType::Gold);
    CurrentRun()._timeTrialRemainTime = 0;
    EXPECT_FALSE(_pilot.Jump());
    const int earned = GameDataManager::GetAchievementCount(AchievementID::EarnedGold);
    // Some coins are still on their way when the trial ends, so the store lags behind the count at
    // first and catches up two seconds later.
    EXPECT_LT(StoredGold(), earned);
    Wait(2);
    EXPECT_EQ(StoredGold(), earned);
}

TEST_F(HeroTest, ARevivedHeroIgnoresAnEarlyPressAndStoresEachCoinOnce) {
    StartRun(GameMode::InstantDungeon);
    Hero().GrantBuff(ShrineType::Gold);
    _pilot.Jump(Aim::Fatality, 2);
    EXPECT_FALSE(_pilot.Jump(Aim::Miss));
    // The first fall has stored this much already. After the second, the store must equal the
    // count of coins earned, which it would exceed if these were added again.
    const int firstGold = StoredGold();
    EXPECT_GT(firstGold, 0);

    Until("ReviveUIController._adButton");
    Wait(0.5f);
    Tap("ReviveUIController._adButton");
    Until("ServiceScreen._closeButton");
    Tap("ServiceScreen._closeButton");
    WaitForHero(HeroState::WaitInput);
    // Pressed at the moment he becomes ready again. The press must not begin a charge, and his
    // state stays as it was.
    Press(kMiddle);
    Release();
    EXPECT_EQ(Hero()._playerState, HeroState::WaitInput);

    ASSERT_TRUE(_pilot.Jump());
    EXPECT_FALSE(_pilot.Jump(Aim::Miss));
    EXPECT_GT(StoredGold(), firstGold);
    EXPECT_EQ(StoredGold(), GameDataManager::GetAchievementCount(AchievementID::EarnedGold));
}

TEST_F(HeroTest, TheCostumeShowsOneMeshOfEachTypeAndOnlyCandyKeepsItsTrail) {
    store().SetInt("WeaponIndex", 18);
    store().SetInt("HelmIndex", 5);
    StartRun();
    // Lists the enabled views by node name and texture path, so an extra mesh shows up as an extra
    // entry and a wrong texture as a wrong name.
    const auto shown = [](EquipmentType type) {
        std::vector<std::string> meshes;
        for (const auto& view : Hero().node().Get<PlayerCostumeController>().renderers(type)) {
            if (view && view->isEnabled())
                meshes.push_back(view->node().name() + view->sharedMaterial().texture->path());
        }
        return meshes;
    };
    // The reference is kept through the changes of weapon below, so the same ribbon is seen filled
    // and then empty.
    const Mesh& ribbon = *Hero()._attackTrail->node().Get<MeshView>("WeaponTrail").mesh();
    EXPECT_THAT(shown(EquipmentType::Helm), ElementsAre("Helm2Texture/HelmTexture5"));
    _pilot.Jump();
    // The jump is over and the ribbon still has triangles, as weapon 18 keeps its trail.
    EXPECT_FALSE(ribbon.indices().empty());

    // Each candy weapon keeps a trail of its own look; the weapon before them has the ordinary one.
    const MeshView& trail = Hero()._attackTrail->node().Get<MeshView>("WeaponTrail");
    // Compared by address: three weapons must give three different materials.
    std::set<const Material*> looks;
    for (const int weapon : {16, 17, 18}) {
        GameDataManager::SetEquipmentIndex(EquipmentType::Weapon, weapon);
        Hero().SetCostume();
        EXPECT_EQ(Hero()._isInfiniteTrail, weapon >= 17) << weapon;
        looks.insert(&trail.sharedMaterial());
    }
    EXPECT_EQ(looks.size(), 3u);

    GameDataManager::SetEquipmentIndex(EquipmentType::Weapon, 3);
    Hero().SetCostume();
    Wait(0.5f);
    EXPECT_THAT(shown(EquipmentType::Weapon), ElementsAre("Weapon11Texture/WeaponTexture11_0"));
    // With an ordinary weapon the trail must be gone after half a second, its vertices included.
    EXPECT_TRUE(ribbon.vertices().empty());

    // A single sample is no triangle, and no division by zero either.
    Hero()._attackTrail->TrailEffectOn(true);
    Step();
    // One sample gives the two edges of the ribbon, and triangles need a second one.
    ASSERT_EQ(ribbon.vertices().size(), 2u);
    EXPECT_EQ(ribbon.vertices()[0].uv.x, 0);
    EXPECT_TRUE(ribbon.indices().empty());
}

}  // namespace
}  // namespace ostrela
