/*
 * Plays runs with a driven hero and checks what the camera, scenery, lighting and renderer make of
 * them. One fixture holds the view check and the access to the background; a second one, built on
 * it, starts a drawing watch in its set-up, so that the watch is in place before a run begins. Its
 * tests then start a run, jump, let the hero fall and only at the end ask the watch for a verdict.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "driver/autopilot.h"
#include "gameplay/world/background_manager.h"
#include "gameplay/world/camera_controller.h"
#include "platform/render/camera.h"
#include "platform/render/lighting.h"
#include "support/drawing_budget.h"
#include "support/run_test.h"

namespace ostrela {
namespace {

using testing::AllOf;
using testing::Gt;
using testing::Lt;

class World : public RunTest {
protected:
    static BackgroundManager& Background() { return *BackgroundManager::_sharedInstance; }

    // Projects the node's point at height 0, so that a hero high in a jump is judged by the ground
    // beneath him. The viewport runs from 0 to 1, and a tenth is kept free at the top and the
    // bottom.
    static void ExpectInView(const Node& node) {
        const Vec3 point = CameraRig().camera().WorldToViewport(WithY(node.position(), 0));
        EXPECT_THAT(point.x, AllOf(Gt(0), Lt(1))) << node.name();
        EXPECT_THAT(point.y, AllOf(Gt(0.1f), Lt(0.9f))) << node.name();
    }
};

TEST_F(World, TheCameraAndTheSceneryKeepUpWithTheHero) {
    StoreWaypoint(200);
    StartRun();
    for (int jump = 0; jump < 40; ++jump) {
        SCOPED_TRACE(jump);
        Wait(2);
        ExpectInView(Hero().node());
        ExpectInView(Hero().GetNextTarget());
        if (const TargetTileController* event = EventTileBesideTarget()) ExpectInView(event->node());

        const std::vector<float> pieces = ForestPieces();
        // Has to stop the test on failure, since front and back of an empty list are undefined.
        // With the pieces spanning 90 and the hero 20 to 50 past the first, 40 to 70 units of
        // forest lie ahead of him.
        ASSERT_EQ(pieces.size(), 4u);
        EXPECT_THAT(HeroPosition().z - pieces.front(), AllOf(Gt(19.9f), Lt(50.1f)));
        EXPECT_FLOAT_EQ(pieces.back() - pieces.front(), 90);
        ASSERT_TRUE(_pilot.Jump());
    }
}

TEST_F(World, TheThemesLightComesBackAfterTheChestScreens) {
    OpenLobby(GameMode::Normal);
    const auto& lighting = Background().node().Get<Lighting>();
    const auto& sun = Background().node().Get<Light>("Sun");
    // Returns copies in a tuple while reading through live references, so a stored result stays a
    // snapshot and a later call sees the change.
    const auto look = [&] {
        return std::tuple(lighting._ambient, lighting._ambientSky, lighting._ambientIntensity, lighting._fogStart,
                          lighting._fogEnd, sun.isEnabled());
    };
    const auto forest = look();

    Background().SetEnvironmentLightOnOff(false);
    Background().SetAmbientLightForMarket(true);
    EXPECT_EQ(look(), std::tuple(Lighting::Ambient::Flat, kWhite, 1.0f, 200.0f, 300.0f, false));
    Background().SetAmbientLightForMarket(false);
    Background().SetEnvironmentLightOnOff(true);
    EXPECT_EQ(look(), forest);
}

// Whatever the theme: the hero in flight and on his tile, corpses and gold, the start platform, the camera's swoops
// and the fall that ends a run.
class DrawingBudget : public World {
protected:
    void SetUp() override {
        // The base set-up comes first, as the watch is handed the finished fixture.
        World::SetUp();
        _budget.Watch(*this);
    }

    // Ends with a miss, so that the hero falls.
    void JumpAndFall(int jumps) {
        // Even jumps are fatalities and odd ones haymakers, so ten jumps give five of each. A
        // failed assertion leaves only this helper, and the calling test goes on.
        constexpr Aim kAims[] = {Aim::Fatality, Aim::Haymaker};
        for (int jump = 0; jump < jumps; ++jump) ASSERT_TRUE(_pilot.Jump(kAims[jump % std::size(kAims)])) << jump;
        _pilot.Jump(Aim::Miss);
        Wait(3);
    }

    void ExpectWithinBudget() const { _budget.ExpectWithinBudget(); }

    DrawingBudgetWatch _budget;
};

// The fixture is a test already, so only the parameter interface is added to it, not a second test
// base.
class DrawingBudgetInEveryTheme : public DrawingBudget, public testing::WithParamInterface<GameMode> {};

TEST_P(DrawingBudgetInEveryTheme, HoldsFromTheStartToAFall) {
    StartRun(GetParam());
    JumpAndFall(10);
    ExpectWithinBudget();
}

INSTANTIATE_TEST_SUITE_P(EveryTheme, DrawingBudgetInEveryTheme,
                         testing::Values(GameMode::Normal, GameMode::InstantDungeon, GameMode::TimeTrial),
                         [](const auto& mode) { return std::string(EnumName(mode.param)); });

// Seen from above, the arena lies over the gorge, which shows only through the crater's opening after a miss.
TEST_F(DrawingBudget, HoldsThroughTheDungeonsArena) {
    StartRun(GameMode::InstantDungeon);
    while (!CurrentRun()._isBossStage) ASSERT_TRUE(_pilot.Jump()) << "he fell at z " << HeroPosition().z;
    // Reached only in the boss stage; a fall on the way there ends the test instead of looping on.
    JumpAndFall(4);
    ExpectWithinBudget();
}

}  // namespace
}  // namespace ostrela
