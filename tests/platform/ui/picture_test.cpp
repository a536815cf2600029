/*
 * Draws small layouts into a bitmap and compares colours at chosen points with what the markup
 * asks for. A test loads a canvas, calls Look, and then asks Seen for one point or Ink for the
 * extent of the bright pixels. Both read the picture last taken, so Look has to follow whatever
 * changes the scene. Points are in canvas units, which lets the same numbers serve several window
 * sizes.
 */
#include <gmock/gmock.h>

#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/interface_test.h"
#include "platform/ui/text.h"

namespace ostrela {
namespace {

constexpr Color kBlue{0, 0, 1, 1};

MATCHER_P(Is, color, "") {
    *result_listener << fmt::format("which is {:.2} {:.2} {:.2}", arg.r, arg.g, arg.b);
    return glm::distance(Vec3(arg.r, arg.g, arg.b), Vec3(color.r, color.g, color.b)) < 0.05f;
}

class InterfacePictureTest : public InterfaceTest {
protected:
    void Look() { _picture = Picture(); }

    // At a point of the canvas.
    Color Seen(float x, float y) const {
        // Window rows count from the bottom and bitmap rows from the top, so y is flipped: window
        // row 0 is bitmap row size.y - 1.
        const PixelSize pixel(At(x, y));
        return _picture.At(pixel.x, _picture.size.y - 1 - pixel.y);
    }

    // The extent on the canvas of whatever is nearly white.
    Box Ink() const {
        // The box starts inside out, so that the first bright point sets both corners. Without one
        // it stays so, and checks on its edges fail.
        Box ink{Vec2(1e6f), Vec2(-1e6f)};
        for (int y = 0; y < _picture.size.y; ++y) {
            for (int x = 0; x < _picture.size.x; ++x) {
                const Vec2 point = Canvas::FromPixels(Vec2(x, _picture.size.y - 1 - y) + 0.5f);
                if (_picture.At(x, y).g > 0.6f) ink = ink.Joined({point, point});
            }
        }
        return ink;
    }

    // 30 square and red, with a green top edge of 10.
    void WriteSprite(std::string_view path, std::string_view slice, std::string_view body = "#ff0000") {
        WriteAsset(fmt::format("{}.svg", path),
                   fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="30" height="30" data-slice="{}">
                                  <rect width="30" height="30" fill="{}"/><rect width="30" height="10" fill="#00ff00"/></svg>)",
                               slice, body));
    }

private:
    Bitmap _picture;
};

TEST_F(InterfacePictureTest, LaterNodesCoverEarlierOnesAndMasksClipTheirDescendants) {
    for (const PixelSize window : {PixelSize(640, 1136), PixelSize(1280, 720)}) {
        engine().config().screenSize = window;
        LoadCanvas(R"(<Node size="200" position="0 0 -50"><Image color="#ff0000"/></Node>
                      <Node size="100" position="100 100 50"><Mask/>
                          <Node size="400"><Image color="#00ff00"/></Node>
                      </Node>
                      <Node size="40" position="0 -300"><Image color="#0000ff"/></Node>)");
        Look();
        // The mask spans 50 to 150 both ways. Five units outside it the green child is cut off:
        // red shows at x 45, black at y 155.
        EXPECT_THAT(Seen(55, 55), Is(kGreen));
        EXPECT_THAT(Seen(45, 55), Is(kRed));
        EXPECT_THAT(Seen(100, 155), Is(kBlack));
        EXPECT_THAT(Seen(0, -300), Is(kBlue));
    }
}

TEST_F(InterfacePictureTest, SlicedBordersKeepTheirSizeAndFillsShowTheirShare) {
    WriteSprite("Sliced", "10 12 10 10");
    WriteSprite("Plain", "0");
    LoadCanvas(R"(<Node size="300" position="0 300"><Image sprite="Sliced"/></Node>
                  <Node size="120"><Image sprite="Plain" fill="Bottom" fillAmount="0.75"/></Node>
                  <Node size="100" position="0 -300"><Image fill="Clockwise" fillAmount="0.3"/></Node>)");
    Look();
    // The node's top is at 450 and its green border ends at 440. A border stretched with the
    // sprite would be 100 tall, and green at 437.
    EXPECT_THAT(Seen(0, 443), Is(kGreen));
    EXPECT_THAT(Seen(0, 437), Is(kRed));

    // The node spans -60 to 60, so three quarters from the bottom end at 30. The green third
    // starts at 20: the sprite is cut, not squeezed.
    EXPECT_THAT(Seen(0, 33), Is(kBlack));
    EXPECT_THAT(Seen(0, 26), Is(kGreen));
    EXPECT_THAT(Seen(0, 15), Is(kRed));

    // 0.3 of a turn is 108 degrees from the top. Around the centre at (0, -300) the four points
    // lie at about 45, 96, 124 and 326 degrees.
    EXPECT_THAT(Seen(45, -255), Is(kWhite));
    EXPECT_THAT(Seen(45, -305), Is(kWhite));
    EXPECT_THAT(Seen(45, -330), Is(kBlack));
    EXPECT_THAT(Seen(-20, -270), Is(kBlack));
}

TEST_F(InterfacePictureTest, AButtonShowsItsStateWithoutChangingItsNode) {
    WriteSprite("Key", "0");
    WriteSprite("KeyPressed", "0", "#0000ff");
    LoadCanvas(R"(<Node id="key" size="200"><Image sprite="Key"/><Button/></Node>)");
    Look();
    Press("#key");
    Wait(0.2f);
    Look();
    EXPECT_THAT(Seen(0, 0), Is(kBlue));
    // The node reaches to 100, so black at 98 means that the pressed picture is drawn smaller,
    // while localScale stays 1.
    EXPECT_THAT(Seen(98, 0), Is(kBlack));
    EXPECT_EQ(Find("#key").localScale(), Vec3(1));

    Release();
    Get<Button>("#key").SetInteractable(false);
    Wait(0.5f);
    Look();
    EXPECT_THAT(Seen(98, 0), Is(kRed * kGrey));
}

TEST_F(InterfacePictureTest, TextStandsWhereItsMeasuresSayAtAnyResolution) {
    LoadCanvas(R"(<Node id="text" size="400 100" position="0 50"><Text size="40" align="Left" text="HHHH"/></Node>)");
    for (const PixelSize window : {PixelSize(640, 1136), PixelSize(1080, 2400)}) {
        engine().config().screenSize = window;
        Step();
        Look();
        const Box ink = Ink();
        EXPECT_NEAR(ink.low.x, -200, 5);
        EXPECT_NEAR(ink.high.x, -200 + Get<Text>("#text").preferredWidth(), 5);
        EXPECT_NEAR(ink.centre().y, 50, 1.5f);
    }
}

TEST_F(InterfacePictureTest, AScreenIsOneDrawCallAndSurvivesItsAtlasFillingUp) {
    LoadCanvas(R"(<Node size="40" position="0 400"><Image color="#0000ff"/></Node>
                  <Repeat count="5" step="0 -60"><Node prefab="Prefab/UI/Counter" icon="Gold"/></Repeat>
                  <Node id="text" size="10"><Text style="Impact" fit="Overflow" text="ABCDEFGH"/></Node>)");
    const int drawCalls = Draw().drawCalls;
    EXPECT_LE(drawCalls, 2);

    // Draws the eight letters at 26 sizes, 230 to 255. The blue square and the number of draw
    // calls must be the same afterwards.
    for (float size = 230; size < 256; ++size) {
        Get<Text>("#text").SetSize(size);
        Step();
        Draw();
    }
    Step();
    Look();
    EXPECT_THAT(Seen(0, 400), Is(kBlue));
    EXPECT_EQ(Draw().drawCalls, drawCalls);
}

}  // namespace
}  // namespace ostrela
