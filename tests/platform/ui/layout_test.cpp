/*
 * Small canvases are loaded from XML, then the window, a size, a position or a colour changes, and
 * the result is compared with values worked out by hand.
 */
#include <gmock/gmock.h>

#include "platform/scene/scenes.h"
#include "platform/scene/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/interface_test.h"

namespace ostrela {
namespace {

using LayoutTest = InterfaceTest;

MATCHER_P2(IsAt, x, y, "") {
    // Vec2(arg) drops any z, so the matcher takes positions as well as sizes.
    return glm::distance(Vec2(arg), Vec2(x, y)) < 0.01f;
}

TEST_F(LayoutTest, AnchorsAndStretchesFollowTheWindowEvenWhileHidden) {
    LoadCanvas(R"(
        <Node name="Group" shown="false">
            <Node id="bar" stretch="Horizontal" size="0 100" margin="10 0 30 0" anchor="Top" pivot="Top" position="0 -8">
                <Node id="corner" size="20" anchor="BottomRight" position="-5 5"/>
            </Node>
        </Node>)");
    EXPECT_THAT(Get<Rect>("#bar").size(), IsAt(600, 100));
    // On a canvas of 640 by 1136 the bar's right edge is at 320 - 30 = 290 and its bottom at 568 -
    // 8 - 100 = 460. The offset (-5, 5) leads to (285, 465).
    EXPECT_THAT(Find("#corner").position(), IsAt(285, 465));

    engine().config().screenSize = {1080, 2400};
    Step();
    EXPECT_THAT(Find("#corner").position(), IsAt(285, 2400 / (1080.0f / 640) / 2 - 103));

    engine().config().screenSize = {700, 1136};
    Step();
    // The height now keeps the scale at 1, so the canvas is 700 wide: 350 - 30 - 5 = 315.
    EXPECT_THAT(Find("#corner").position(), IsAt(315, 465));
    EXPECT_THAT(Get<Rect>("#corner").anchoredPosition(), IsAt(-5, 5));
}

TEST_F(LayoutTest, AnchoredAndLocalPositionsStayInStep) {
    LoadCanvas(R"(<Node id="box" size="200 100"><Node id="item" size="10" anchor="Left" position="20 0 -7"/></Node>)");
    Rect& item = Get<Rect>("#item");
    Tween(item.node()).MoveLocalY(30, 0.1f);
    Wait(0.2f);
    EXPECT_THAT(item.anchoredPosition(), IsAt(20, 30));

    item.SetAnchoredX(50);
    Get<Rect>("#box").SetSize({400, 100});
    // The widened box has its left edge at -200, and -200 + 50 = -150.
    EXPECT_EQ(item.node().localPosition(), Vec3(-150, 30, -7));
}

TEST_F(LayoutTest, ASpawnedPrefabHangsFromItsNewParent) {
    WriteAsset("Row.xml", R"(<Prefab size="50" anchor="Top" position="0 -25"/>)");
    LoadCanvas(R"(<Node id="list" size="200 300" pivot="Bottom"/>)");
    // The pivot is at the bottom, so the top edge lies at 300, and 300 - 25 = 275.
    EXPECT_THAT(Spawn("Row", &Find("#list")).localPosition(), IsAt(0, 275));
}

TEST_F(LayoutTest, AFadeMovesTheTintInItsOwnKindOfTime) {
    LoadCanvas(R"(<Node id="image" size="10"><Image color="#ff0000"/></Node>)");
    Image& image = Get<Image>("#image");
    image.FadeAlpha(0, 1);
    Wait(0.5f);
    EXPECT_NEAR(image.tint().a, 0.5f, 0.01f);

    Time::SetScale(0);
    Wait(0.5f);
    EXPECT_NEAR(image.tint().a, 0.5f, 0.01f);

    // Real time runs on at scale 0. The fade changes the tint and leaves the image's own colour
    // alone.
    image.FadeColor(kGrey, 0.2f, Graphic::Timing::RealTime);
    Wait(0.25f);
    EXPECT_EQ(image.tint(), kGrey);
    EXPECT_EQ(image.color(), kRed);
}

}  // namespace
}  // namespace ostrela
