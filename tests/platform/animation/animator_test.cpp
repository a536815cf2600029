/*
 * Plays small keyframe clips on a node and compares its pose with values worked out by hand,
 * covering loops, cross-fades, speed, easing, clips that come with a model, and load errors. Load
 * builds a scene around a single animated node, Wait and Step move time on, and place reads the
 * resulting position. Since Right moves only along x and Up only along y, each coordinate shows
 * how much one clip contributed.
 */
#include "platform/animation/animator.h"

#include <gmock/gmock.h>

#include "platform/base/fault.h"
#include "platform/render/mesh_view.h"
#include "platform/scene/time.h"
#include "support/game_test.h"
#include "support/near.h"

namespace ostrela {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class AnimatorTest : public SandboxTest {
protected:
    // "Right" loops along x and "Up" goes once along y, both at one unit a second.
    AnimatorTest() {
        WriteAsset("Moves.xml", R"(<Clips>
            <Clip name="Right" loop="true">
                <Track property="Position"><Key time="0" value="0"/><Key time="2" value="2 0 0"/></Track></Clip>
            <Clip name="Up">
                <Track property="Position"><Key time="0" value="0"/><Key time="2" value="0 2 0"/></Track></Clip>
        </Clips>)");
    }

    Animator& Load(std::string_view attributes, std::string_view clips = "") {
        // The attributes and clips are pasted in as markup, so a test can declare its clips inline
        // instead of using the shared asset.
        LoadScene(fmt::format(R"(<Node id="it"><MeshView/><Animator {}>{}</Animator></Node>)", attributes, clips));
        return Find("#it").Get<Animator>();
    }
    Vec3 place() { return Find("#it").position(); }
};

TEST_F(AnimatorTest, AClipLoopsOrEndsOnItsLastPoseAndLetsGo) {
    Animator& animator = Load(R"(clips="Moves")");
    animator.Play("Right");
    Wait(2.5f);
    // Playing the clip that already runs does not restart it: 2.5 seconds into a loop of 2 leave x
    // at 0.5, where a restart would give 0.
    animator.Play("Right");
    EXPECT_THAT(place(), IsNear({0.5f, 0, 0}));

    // At four times the speed the clip of 2 seconds is over after half a second, well within the
    // wait below.
    animator.SetSpeed("Up", 4);
    animator.Play("Up");
    Wait(1);
    EXPECT_THAT(place(), IsNear({0, 2, 0}));
    EXPECT_EQ(animator.current(), "");
    // A finished clip no longer writes to the node, so a position set by hand outlives the next
    // step.
    animator.node().SetPosition(kForward);
    Step();
    EXPECT_THAT(place(), IsNear(kForward));

    animator.Play("Up");
    // No step lies between the call and this check, so Play itself has to apply the first pose.
    EXPECT_THAT(place(), IsNear(kZero));
}

TEST_F(AnimatorTest, ACrossFadeBlendsBothRunningClipsAndKeepsAPositionSetJustBefore) {
    Animator& animator = Load(R"(clips="Moves")");
    animator.Play("Right");
    // A quarter of 2 seconds starts Up at 0.5. Half a second later Up is at 1 and Right at 0.5,
    // each with half the weight, which gives (0.25, 0.5). When the fade ends, Up alone is at 1.5.
    animator.SetNormalizedPosition("Up", 0.25f);
    animator.CrossFade("Up", 1);
    Wait(0.5f);
    EXPECT_THAT(place(), IsNear({0.25f, 0.5f, 0}));
    Wait(0.5f);
    EXPECT_THAT(place(), IsNear({0, 1.5f, 0}));

    // A clip fades into its own beginning too.
    animator.Rewind("Up");
    // The old run goes on from 1.5 to 1.6 while the new one reaches 0.1. Halfway through the fade
    // y is their mean, 0.85.
    animator.CrossFade("Up", 0.2f);
    Wait(0.1f);
    EXPECT_THAT(place(), IsNear({0, (1.6f + 0.1f) / 2, 0}));
}

TEST_F(AnimatorTest, ACrossFadeAfterAStopStartsFromWhereTheNodeWasLeft) {
    Animator& animator = Load(R"(clips="Moves" default="Right")");
    animator.Stop();
    animator.node().SetPosition({0, 0, 4});
    // With no clip running, the fade starts from the pose the node was left in. At half weight, z
    // falls from 4 to 2 and Up's 0.5 counts as 0.25.
    animator.CrossFade("Up", 1);
    Wait(0.5f);
    EXPECT_THAT(place(), IsNear({0, 0.25f, 2}));
}

TEST_F(AnimatorTest, AClipHeldStillCanBeMovedAndTheDefaultRestartsWithEachShowing) {
    Animator& animator =
        Load(R"(clips="Moves" default="Right" ignoreTimeScale="true")", R"(<Clip name="Right" speed="0"/>)");
    // At speed 0 the clip stays active without advancing, so the pose set here is still applied
    // after the wait.
    animator.SetPosition("Right", 1.5f);
    Wait(1);
    EXPECT_THAT(place(), IsNear({1.5f, 0, 0}));

    animator.SetSpeed("Right", 1);
    // Hiding and showing starts the default clip afresh. Had it gone on from 1.5, one more second
    // would have looped it to 0.5 instead of 1. The zero time scale has no effect because the
    // animator ignores it.
    animator.SetShown(false);
    animator.SetShown(true);
    Time::SetScale(0);
    Wait(1);
    EXPECT_THAT(place(), IsNear({1, 0, 0}));
}

TEST_F(AnimatorTest, KeysEaseTurnFarAndTint) {
    // The turn has to be blended as angles, since 0 and 360 degrees are the same orientation: a
    // quarter of the way is 90 degrees, facing right. InQuad gives 0.25 squared times 16, which is
    // 1, and alpha drops to 0.75.
    Animator& animator = Load("", R"(<Clip name="All">
        <Track property="Rotation"><Key time="0" value="0"/><Key time="1" value="0 360 0"/></Track>
        <Track property="Scale" ease="InQuad"><Key time="0" value="0"/><Key time="1" value="16"/></Track>
        <Track property="Alpha"><Key time="0" value="1"/><Key time="1" value="0"/></Track></Clip>)");
    animator.Play("All");
    Wait(0.25f);
    EXPECT_THAT(animator.node().forward(), IsNear(kRight));
    EXPECT_THAT(animator.node().localScale(), IsNear(Vec3(1)));
    EXPECT_NEAR(animator.node().Get<MeshView>().color().a, 0.75f, 0.001f);
}

TEST_F(AnimatorTest, AModelsClipPlaysFromItsRootFromAboveAndFromInside) {
    // The player is in turn the model's own root, a node above the model and a node inside it. The
    // clip has to find the lid from each of them.
    const char* const scenes[] = {
        R"(<Node id="player" model="Model/Prop/LargeChest"><Edit path="CHEST_LARGE" id="chest"/></Node>)",
        R"(<Node id="player"><Animator model="Model/Prop/LargeChest"/>
           <Node name="Inner" model="Model/Prop/LargeChest"><Edit path="CHEST_LARGE" id="chest"/></Node></Node>)",
        R"(<Node model="Model/Prop/LargeChest"><Edit path="CHEST_LARGE" id="chest"/>
           <Edit path="CHEST_LARGE/Body" id="player"><Animator model="Model/Prop/LargeChest"/></Edit></Node>)",
    };
    for (const char* scene : scenes) {
        LoadScene(scene);
        Find("#player").Get<Animator>().Play("ChestLarge_Open");
        Wait(2);
        EXPECT_GT(AngleBetween(Find("#chest/Body/Lid").up(), kUp), 45) << scene;
    }
}

TEST_F(AnimatorTest, MistakesAreFoundWhenTheSceneLoads) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {R"(default="Nope")", "", "no clip \"Nope\""},
        {"", R"(<Clip name="A"><Track path="Nope" property="Scale"><Key time="0" value="1"/></Track></Clip>)",
         "no child \"Nope\""},
        {"",
         R"(<Clip name="A"><Track property="Scale"><Key time="1" value="1"/><Key time="0" value="1"/></Track></Clip>)",
         "rising time"},
    };
    for (const auto& [attributes, clips, message] : cases) {
        // The outer parentheses keep the commas of the capture list from splitting the macro's
        // arguments.
        EXPECT_THAT(([&, &attributes = attributes, &clips = clips] { Load(attributes, clips); }),
                    ThrowsMessage<Fault>(HasSubstr(message)));
    }
}

}  // namespace
}  // namespace ostrela
