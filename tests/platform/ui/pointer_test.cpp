/*
 * Sends presses, drags and wheel steps to loaded layouts and checks which target reports them.
 * Listen hooks the named nodes up to one shared text, to which a button adds its id and a touch
 * area "down", "drag" or "up", so the order of events can be compared as a string. Heard hands
 * that text over and empties it, so what one step leaves unread turns up in the next check. Listen
 * has to follow the loading of a layout, since it looks the nodes up at once.
 */
#include <gmock/gmock.h>

#include "platform/base/fault.h"
#include "platform/render/screen.h"
#include "platform/scene/input.h"
#include "platform/ui/button.h"
#include "platform/ui/immediate_gui.h"
#include "platform/ui/interface_test.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/touch_area.h"

namespace ostrela {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class PointerTest : public InterfaceTest {
protected:
    // Everything that the targets have reported since the last call.
    std::string Heard() { return std::exchange(_heard, {}); }

    void Listen(std::initializer_list<std::string> ids) {
        for (const std::string& id : ids) {
            Node& node = Find("#" + id);
            const auto note = [&](std::string what) {
                // The word is copied into the callback, which runs long after the call that made
                // it has returned.
                return Callback<>(&node, [this, what] { _heard += what + ' '; });
            };
            if (Button* button = node.TryGet<Button>()) button->clicked.Add(note(id));
            if (TouchArea* area = node.TryGet<TouchArea>()) {
                area->pressed.Add(note("down"));
                area->dragged.Add(note("drag"));
                area->released.Add(note("up"));
            }
        }
    }

    std::string TapAt(float x, float y) {
        Press(At(x, y));
        Release();
        return Heard();
    }

    void LoadButtonsOverArea() {
        // "under" spans -100 to 100 and "over", 50 scaled by 2, spans 50 to 150, so x 45 meets the
        // first alone and x 55 both. The veil covers everything but has no target of its own, so
        // it must not stop a press.
        LoadCanvas(R"(<Node id="area" stretch="Both"><TouchArea/></Node>
                      <Node id="under" size="200 100"><Button/></Node>
                      <Node id="over" size="50" scale="2" position="100 0"><Button/></Node>
                      <Node name="Veil" stretch="Both"><Image color="#00000080"/></Node>)");
        Listen({"area", "under", "over"});
    }

    // Ten rows of 100 behind a window of 300.
    void LoadList() {
        LoadCanvas(R"(
            <Node id="list" size="300">
                <ScrollView content="Rows"/>
                <Node id="rows" name="Rows" size="300 0" anchor="Top">
                    <Repeat count="10" step="0 -100">
                        <Node id="row{i}" size="300 100" pivot="Top"><Button/></Node>
                    </Repeat>
                </Node>
            </Node>)");
        Listen({"row0", "row1", "row3", "row9"});
    }
    float Scrolled() { return Get<Rect>("#rows").anchoredPosition().y; }

private:
    std::string _heard;
};

TEST_F(PointerTest, TheTopmostShownTargetTakesThePressInAnyWindow) {
    for (const PixelSize window : {PixelSize(640, 1136), PixelSize(1080, 2400), PixelSize(1280, 720)}) {
        engine().config().screenSize = window;
        LoadButtonsOverArea();
        EXPECT_EQ(TapAt(45, 0), "under ");
        EXPECT_EQ(TapAt(55, 0), "over ");
        EXPECT_EQ(TapAt(0, 55), "down up ");

        // A button that is not interactable still takes the press and keeps it from "under"; a
        // hidden one lets it through.
        Get<Button>("#over").SetInteractable(false);
        EXPECT_EQ(TapAt(55, 0), "");
        Find("#over").SetShown(false);
        EXPECT_EQ(TapAt(55, 0), "under ");
        Get<Canvas>("#ui").SetTakesInput(false);
        EXPECT_EQ(TapAt(55, 0), "");
    }
}

TEST_F(PointerTest, ABarBesideTheCanvasReachesWhatCoversItsEdgeButNotWhatAnOverlayHides) {
    engine().config().screenSize = PixelSize(1280, 720);
    LoadCanvas(R"(<Node id="area" stretch="Both"><TouchArea/></Node>
                  <Node id="edge" size="100" anchor="Right" pivot="Right"><Button/></Node>
                  <Node id="overlay" stretch="Both" shown="false"><TouchArea/></Node>)");
    Listen({"area", "edge"});
    const PixelRect picture = Screen::Picture();
    ASSERT_GT(picture.origin.x, 100) << "the window should have bars";
    const float leftBar = static_cast<float>(picture.origin.x) / 2;
    const float rightBar = 1280 - leftBar;
    const auto tapAtPixel = [&](float x, float y) {
        Press(Vec2(x, y));
        Release();
        return Heard();
    };
    EXPECT_EQ(tapAtPixel(leftBar, 360), "down up ");
    // Height 360 is the middle of the window, where the button at the canvas's right edge stands.
    // At 100 the press passes it by and reaches the area.
    EXPECT_EQ(tapAtPixel(rightBar, 360), "edge ");
    EXPECT_EQ(tapAtPixel(rightBar, 100), "down up ");
    Find("#overlay").SetShown(true);
    // Nothing listens to the overlay, so silence means that it took the press from the area.
    EXPECT_EQ(tapAtPixel(leftBar, 360), "");
}

TEST_F(PointerTest, ACanvasOfHigherOrderIsOnTopWhereverItStands) {
    LoadCanvas(R"(<Canvas order="1"/><Node id="high" size="100"><Button/></Node>)",
               R"(<Node prefab="Prefab/UI/Canvas"><Node id="low" size="200"><Button/></Node></Node>)");
    Listen({"high", "low"});
    EXPECT_EQ(TapAt(0, 0), "high ");
    EXPECT_EQ(TapAt(80, 0), "low ");
}

TEST_F(PointerTest, TheReleaseGoesToWhoeverTookThePress) {
    LoadButtonsOverArea();
    // The area keeps the press although the release is over "under", which must not report a
    // click.
    Drag(At(0, 300), At(0, 0), 0);
    EXPECT_EQ(Heard(), "down drag up ");
    Drag(At(0, 0), At(0, 300));
    EXPECT_EQ(Heard(), "");

    Press("#under");
    Find("#under").Destroy();
    Step();
    Release();
    EXPECT_EQ(Heard(), "");
}

TEST_F(PointerTest, APauseEndsThePressWithoutAClick) {
    LoadButtonsOverArea();
    Press(At(0, 300));
    Pause();
    EXPECT_EQ(Heard(), "down up ");
    Resume();
    Release();

    Press("#under");
    Pause();
    EXPECT_EQ(Get<Button>("#under").look(), Button::Look::Normal);
    Release();
    // Also covers the release after Resume above, which must add no second "up".
    EXPECT_EQ(Heard(), "");
}

TEST_F(PointerTest, AListTellsATapFromADragAndHidesWhatItClips) {
    LoadList();
    // Row n spans 150 - 100n down to 50 - 100n. The press is in row1 and 5 units still count as a
    // tap. At -200 lies row3, below the window's edge at -150, so it cannot be hit.
    Drag(At(0, 0), At(0, 5));
    EXPECT_EQ(Heard(), "row1 ");
    EXPECT_EQ(TapAt(0, -200), "");

    // After a scroll of 80 the pointer would still be over row1, so only the drag itself can have
    // cancelled the click.
    Drag(At(0, -40), At(0, 40));
    EXPECT_EQ(Heard(), "");
    EXPECT_GT(Scrolled(), 60);
}

TEST_F(PointerTest, AThrownListGlidesAndStopsAtItsEnds) {
    LoadList();
    Drag(At(0, -100), At(0, 0));
    const float atRelease = Scrolled();
    Wait(3);
    EXPECT_GT(Scrolled(), atRelease + 50);

    Drag(At(0, -140), At(0, 140), 0.05f);
    Wait(3);
    // Ten rows of 100 less the window's 300. With row9 hidden, the end moves to 900 - 300 = 600.
    EXPECT_NEAR(Scrolled(), 700, 0.01f);
    Tap("#row9");
    EXPECT_EQ(Heard(), "row9 ");

    Find("#row9").SetShown(false);
    Step();
    EXPECT_NEAR(Scrolled(), 600, 0.01f);

    Send({.kind = InputEvent::Kind::Wheel, .position = At(0, 0), .wheelSteps = 20});
    EXPECT_NEAR(Scrolled(), 0, 0.01f);
    Get<ScrollView>("#list").Reveal(Get<Rect>("#row3"));
    // row3 ends 400 below the top of the list, and a window of 300 shows it whole from 100 on.
    EXPECT_NEAR(Scrolled(), 100, 0.01f);
}

TEST_F(PointerTest, AnImmediateButtonReportsEachClickOnceAndGoesWhenNotAskedFor) {
    struct Panel : Component {
        int clickCount = 0;
        void OnFrame() override { clickCount += node().Get<ImmediateGui>().Button({10, 10}, {120, 60}, "send"); }
    };
    LoadCanvas("<ImmediateGui/>");
    Panel& panel = Find("#ui").Add<Panel>();
    Until("#ui/send");
    // The canvas's top left corner is (-320, 568). The button spans 10 to 130 across and 10 to 70
    // down, so this point is 5 units inside its far corner.
    TapAt(-320 + 125, 568 - 65);
    Wait(0.1f);
    EXPECT_EQ(panel.clickCount, 1);

    panel.SetEnabled(false);
    Step();
    EXPECT_FALSE(IsShown("#ui/send"));
}

TEST_F(PointerTest, AScriptFindsTargetsAndRefusesATapThatWouldMiss) {
    LoadCanvas(R"(
        <Node size="300" shown="false"><ScrollView content="."/></Node>
        <Node size="300">
            <ScrollView content="Rows"/>
            <Node name="Rows">
                <Node id="ok" name="Ok Button" size="100"><Button/><Node size="90"><Text text="say &quot;ok&quot;"/></Node></Node>
            </Node>
        </Node>
        <Node id="dimmer" prefab="Prefab/UI/Dimmer" shown="false"/>)");
    Listen({"ok"});
    std::string printed;
    // The first ScrollView is hidden and holds no Ok Button, so the name has to lead to the
    // second. The text above the button's middle must not block the tap.
    Run("until ScrollView\ntap ScrollView.content[0]/Ok Button\nshow #ok",
        [&](const std::string& line) { printed = line; });
    EXPECT_EQ(Heard(), "ok ");
    EXPECT_EQ(printed, R"({"shown":true,"interactable":true,"text":"say \"ok\""})");

    EXPECT_THAT([&] { Tap("#dimmer"); }, ThrowsMessage<Fault>(HasSubstr("not shown")));
    EXPECT_THAT([&] { Tap("ScrollView._typo"); }, ThrowsMessage<Fault>(HasSubstr("no link named _typo")));
    Find("#dimmer").SetShown(true);
    EXPECT_THAT([&] { Tap("#ok"); }, ThrowsMessage<Fault>(HasSubstr("Dimmer\" is hit instead")));
}

TEST_F(PointerTest, TappingA3DObjectPressesWhereItsCameraShowsIt) {
    LoadCanvas(R"(<Node id="dimmer" prefab="Prefab/UI/Dimmer"/>)",
               R"(<Node><Camera layers="Showcase" projection="Orthographic" height="11.36"/></Node>
                  <Node id="chest" layer="Showcase" position="1 2 10"/>)");
    // The dimmer covers the chest until its canvas stops taking input.
    EXPECT_THROW(Tap("#chest"), Fault);
    Get<Canvas>("#ui").SetTakesInput(false);
    Tap("#chest");
    // A height of 11.36 units over 1136 pixels makes 100 pixels a unit, so (1, 2) from the centre
    // is (320 + 100, 568 + 200).
    EXPECT_LT(glm::distance(Input().pointer(), Vec2(420, 768)), 0.1f);
}

}  // namespace
}  // namespace ostrela
