#include <algorithm>

#include <gmock/gmock.h>

#include "gameplay/world/background_manager.h"
#include "gameplay/world/camera_controller.h"
#include "platform/render/camera.h"
#include "platform/render/lighting.h"
#include "support/run_test.h"

namespace ostrela {
namespace {

using testing::AllOf;
using testing::Gt;
using testing::Lt;

class World : public RunTest {
protected:
    static BackgroundManager& Background() { return *BackgroundManager::_sharedInstance; }

    static void ExpectInView(const Node& node) {
        const Vec3 point = CameraRig().camera().WorldToViewport(WithY(node.position(), 0));
        EXPECT_THAT(point.x, AllOf(Gt(0), Lt(1))) << node.name();
        EXPECT_THAT(point.y, AllOf(Gt(0.1f), Lt(0.9f))) << node.name();
    }

    static std::vector<float> ForestPieces() {
        std::vector<float> pieces;
        for (const auto& child : Background().node().children()) {
            if (child->name() == "Forest_Repeat") pieces.push_back(child->position().z);
        }
        std::ranges::sort(pieces);
        return pieces;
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

// What a phone without a GPU can draw in a frame, whatever the theme: the hero in flight and on his tile, corpses and
// gold. A forest run starts farther on, where the scenery is the strip alone.
class DrawingBudget : public World, public testing::WithParamInterface<GameMode> {};

TEST_P(DrawingBudget, HoldsThroughoutARun) {
    constexpr int kMostTriangles = 20000;
    constexpr int kMostDrawCalls = 120;
    constexpr Aim kAims[] = {Aim::Fatality, Aim::Haymaker};
    if (GetParam() == GameMode::Normal) StoreWaypoint(30);
    StartRun(GetParam());
    DrawStats most;
    for (int jump = 0; jump < 10; ++jump) {
        SCOPED_TRACE(jump);
        ASSERT_TRUE(_pilot.Launch(kAims[jump % std::size(kAims)]));
        for (int frame = 0; frame < 4; ++frame) {
            const DrawStats stats = Draw();
            most = {std::max(most.triangles, stats.triangles), std::max(most.drawCalls, stats.drawCalls)};
            Wait(0.4f);
        }
        ASSERT_TRUE(_pilot.WaitForTurn());
    }
    EXPECT_LE(most.triangles, kMostTriangles);
    EXPECT_LE(most.drawCalls, kMostDrawCalls);
    EXPECT_GT(most.triangles, kMostTriangles / 2) << "the scenery is drawn";
}

INSTANTIATE_TEST_SUITE_P(EveryTheme, DrawingBudget,
                         testing::Values(GameMode::Normal, GameMode::InstantDungeon, GameMode::TimeTrial),
                         [](const auto& mode) { return std::string(EnumName(mode.param)); });

}  // namespace
}  // namespace ostrela
