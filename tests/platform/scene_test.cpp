/*
 * The tests run a sandboxed engine frame by frame and compare what happened with what was
 * expected. Many of them use a component that writes a line to one shared list from its lifecycle
 * hooks and coroutines, so that the order of events can be checked as text. The list outlives a
 * test and is therefore emptied before each one. The others compare poses, curve values, prefab
 * contents, fault messages or stored values directly.
 */
#include <gmock/gmock.h>

#include "platform/scene/fields.h"
#include "platform/scene/input.h"
#include "platform/scene/scene_builder.h"
#include "platform/scene/scene_tree.h"
#include "platform/scene/scenes.h"
#include "platform/scene/tween.h"
#include "support/game_test.h"
#include "support/near.h"

namespace ostrela {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

std::vector<std::string> notes;

std::vector<std::string> TakeNotes() {
    return std::exchange(notes, {});
}

// Notes what the scene does to it.
class Witness : public Component {
public:
    void Describe(Fields& fields) override {
        fields.OptionalLink(FIELD(_other));
        fields.Value(FIELD(_count));
    }

    void Note(std::string_view what) { notes.push_back(fmt::format("{} {}", node().name(), what)); }
    void Ping() { Note("pinged"); }

    // The function is taken by value so that the coroutine's frame owns a copy: a reference to the
    // caller's temporary would dangle after the first wait.
    Sequence Do(std::function<void()> step, float after) {
        co_await Seconds(after);
        step();
        // This line shows that the step returned, and the one after the next wait that the
        // sequence was still alive a frame later.
        Note("stepped");
        co_await NextFrame();
        Note("went on");
    }
    Sequence DoTwice() {
        co_await Do([] {}, 0.5f);
        co_await Do([] {}, 0.5f);
    }

    Ref<Witness> _other;
    int _count = 0;
    std::function<void()> _eachFrame;

private:
    void OnCreate() override { Note(_other ? "created, linked" : "created"); }
    void OnStart() override { Note("started"); }
    void OnFrame() override {
        if (_eachFrame) _eachFrame();
    }
    void OnPause(bool) override { Note("paused"); }
    void OnDestroy() override { Note("destroyed"); }
};

class SceneTest : public SandboxTest {
protected:
    void SetUp() override {
        engine().builder().registry().Add<Witness>();
        notes.clear();
    }

    Witness& Make(std::string name, Node* parent = nullptr) {
        Witness& witness = Node::Create(std::move(name), parent).Add<Witness>();
        // This frame runs the creation and start hooks, whose notes are then dropped.
        Step();
        notes.clear();
        return witness;
    }
    Node& ById(std::string_view id) { return *engine().tree().FindById(id); }
};

TEST_F(SceneTest, AllAreBoundThenCreatedThenStartedAndAHiddenOneWaitsForItsShowing) {
    LoadScene(R"(<Node name="A"><Witness _other="#c"/></Node>
                 <Node name="B" id="b" shown="false"><Witness/></Node>
                 <Node name="C" id="c"><Witness/></Node>)");
    EXPECT_THAT(TakeNotes(), ElementsAre("A created, linked", "C created", "A started", "C started"));

    ById("b").SetShown(true);
    // Shown and hidden again before a frame has passed, B is created but not started, so the pause
    // reaches A and C alone.
    ById("b").SetShown(false);
    Input().Post({.kind = InputEvent::Kind::Pause});
    Step();
    EXPECT_THAT(TakeNotes(), ElementsAre("B created", "A paused", "C paused"));

    // Started late, it still takes its turn in the order of the file.
    ById("b").SetShown(true);
    for (const char* id : {"c", "b"}) ById(id).Get<Witness>()._eachFrame = [id] { notes.emplace_back(id); };
    Step();
    EXPECT_THAT(TakeNotes(), ElementsAre("B started", "b", "c"));
}

TEST_F(SceneTest, AStepThatEndsItsOwnSequenceRunsOnToItsNextWait) {
    // Each entry cuts the sequence off from inside its own step. Hiding and showing again at once
    // counts too: the sequence is not revived, although its component is visible when the frame
    // ends.
    const std::function<void(Witness&)> endings[] = {
        [](Witness& self) { self.SetShown(false); },
        [](Witness& self) { self.SetShown(false), self.SetShown(true); },
        [](Witness& self) { self.node().parent()->SetShown(false); },
        [](Witness& self) { self.node().Destroy(); },
        [](Witness& self) { self.Stop("job"); },
        [](Witness& self) { self.StopAllSequences(); },
    };
    for (const auto& ending : endings) {
        Witness& witness = Make("A", &Node::Create("Parent"));
        witness.Restart("job", witness.Do([&] { ending(witness); }, 0));
        Wait(0.1f);
        EXPECT_THAT(notes, testing::Contains("A stepped"));
        EXPECT_THAT(notes, testing::Not(testing::Contains("A went on")));
    }
}

TEST_F(SceneTest, SequencesNestRestartByNameAndNeverStartHidden) {
    Witness& witness = Make("A");
    witness.Restart("job", witness.DoTwice());
    Wait(0.25f);
    // The first run was due 0.25 s after this restart. At 60 frames a second, 29 frames reach
    // 0.483 s and one more reaches 0.5 s, so silence until then shows that the old run was
    // dropped.
    witness.Restart("job", witness.DoTwice());
    Wait(29 / 60.0f);
    EXPECT_THAT(notes, IsEmpty());
    Step();
    EXPECT_THAT(notes, ElementsAre("A stepped"));
    Wait(2);
    EXPECT_THAT(TakeNotes(), ElementsAre("A stepped", "A went on", "A stepped", "A went on"));

    witness.SetShown(false);
    // A sequence started while hidden is dropped, not postponed: showing the witness afterwards
    // brings no note.
    witness.Start(witness.Do([] {}, 0));
    witness.SetShown(true);
    Wait(0.1f);
    EXPECT_THAT(notes, IsEmpty());

    witness.Start(witness.Do([] { throw Fault("from a step"); }, 0));
    EXPECT_THROW(Step(), Fault);
}

TEST_F(SceneTest, DestructionWaitsForTheEndOfTheFrame) {
    Witness& first = Make("A");
    const Ref<Witness> second = &Make("B");
    const Ref<Witness> child = &Make("C", &second->node());
    // After Destroy the node lives on until the frame is over, so the ping still gets through. C
    // is condemned twice, by itself and through its parent B, yet it is destroyed once, before B.
    first._eachFrame = [&] {
        child->node().Destroy();
        second->node().Destroy();
    };
    second->_eachFrame = [&] { child->Ping(); };
    Step();
    EXPECT_THAT(notes, ElementsAre("C pinged", "C destroyed", "B destroyed"));
    EXPECT_FALSE(second || child);
    EXPECT_THROW(child->Ping(), Fault);
}

TEST_F(SceneTest, ALoadEmptiesRefsAndCallbacksButSparesWhatIsKept) {
    ExpectErrorsInLog();
    const Ref<Witness> gone = &Make("A");
    const Ref<Witness> kept = &Make("B");
    kept->node().KeepAcrossScenes();
    const Callback<> pingGone(gone.get(), &Witness::Ping);
    const Callback<> pingKept(kept.get(), &Witness::Ping);
    EXPECT_EQ(pingKept, Callback<>(kept.get(), &Witness::Ping));
    EXPECT_NE(pingKept, pingGone);

    WriteAsset("Scene/First.xml", "<Scene/>");
    Scenes::LoadInBackground("Nowhere");
    Scenes::LoadInBackground("First");
    // After one step the old scene still stands. After two, First is current, although Empty was
    // asked for last, and the scene that does not exist has cost one log entry instead of a fault.
    Scenes::Load("Empty");
    Step();
    EXPECT_TRUE(gone);
    Step();
    EXPECT_EQ(Scenes::Current(), "First");
    EXPECT_EQ(_log.Count("Nowhere"), 1);
    // Calling a callback whose target is gone does nothing, whereas using an emptied Ref throws.
    pingGone();
    pingKept();
    EXPECT_FALSE(gone);
    EXPECT_THAT(notes, ElementsAre("A destroyed", "B pinged"));
}

TEST_F(SceneTest, AtTimeScaleZeroOnlyGameTimeStandsStill) {
    Witness& witness = Make("A");
    int frames = 0;
    witness._eachFrame = [&] { ++frames; };
    witness.Start(witness.Do([] {}, 0.1f));
    witness.Start(witness.Do([] { notes.emplace_back("no wait"); }, 0));
    Tween(witness.node()).MoveY(5);
    // The wait of 0.1 s and the tween now stand still, while frames, a wait of 0 s and NextFrame
    // go on. Both catch up once the scale is 1 again.
    Time::SetScale(0);
    Wait(1);
    EXPECT_EQ(frames, 60);
    EXPECT_EQ(witness.node().position().y, 0);
    EXPECT_THAT(TakeNotes(), ElementsAre("no wait", "A stepped", "A went on"));

    Time::SetScale(1);
    Wait(1);
    EXPECT_EQ(witness.node().position().y, 5);
    EXPECT_THAT(notes, ElementsAre("A stepped", "A went on"));
}

TEST_F(SceneTest, TheNewestTweenOfAPropertyWinsFromWhereTheNodeIsThen) {
    Node& node = Node::Create("A");
    Tween(node).Move({10, 0, 0}, 1, Ease::Linear);
    Tween(node).Scale(3, 1, Ease::Linear);
    // At 0.5 s MoveY takes over the whole position: Move stops at x = 10 * 0.5 = 5, and by 1 s y
    // is halfway to 4. This MoveX, made earlier and still waiting, is dropped as well, so x stays
    // at 5. Scale is a separate property and runs to its end.
    Tween(node).After(2).MoveX(-50);
    Tween(node).After(0.5f).MoveY(4, 1, Ease::Linear);
    Wait(1);
    EXPECT_NEAR(node.position().x, 5, 0.2);
    EXPECT_NEAR(node.position().y, 2, 0.1);
    Wait(3);
    EXPECT_NEAR(node.position().x, 5, 0.2);
    EXPECT_EQ(node.position().y, 4);
    EXPECT_EQ(node.localScale(), Vec3(3));
}

TEST(EaseTest, EveryCurveRunsFromZeroToOneThroughItsKnownQuarterPoint) {
    // Index(ease) picks the entry, so the values follow the order of the enum, and a new curve
    // needs its own value at the matching place.
    constexpr float kAtAQuarter[] = {0.25f, 0.0625f, 0.4375f, 0.125f, 0.03125f, 0.06699f, 0.81741f, 0.82322f};
    for (const Ease ease : EnumValues<Ease>()) {
        EXPECT_NEAR(Eased(ease, 0), 0, 1e-6) << EnumName(ease);
        EXPECT_NEAR(Eased(ease, 0.25f), kAtAQuarter[Index(ease)], 1e-4) << EnumName(ease);
        EXPECT_EQ(Eased(ease, 1), 1) << EnumName(ease);
    }
}

TEST_F(SceneTest, SpaceIsLeftHandedAndANewParentKeepsTheWorldPose) {
    EXPECT_THAT(Euler({0, 90, 0}) * kForward, IsNear(kRight));
    // Pitch is applied before yaw: forward tips down and stays down. The other way round it would
    // end up pointing right.
    EXPECT_THAT(Euler({90, 90, 0}) * kForward, IsNear(-kUp));
    EXPECT_THAT(Facing({1, 0, 0}) * kRight, IsNear(-kForward));

    LoadScene(R"(<Node id="tile" position="3 -12 17" rotation="-90 40 0" scale="0.5 0.5 1"/>)");
    Node& prop = Node::Create("Prop");
    prop.SetPosition({1, 2, 3});
    prop.SetParent(&ById("tile"));
    EXPECT_THAT(prop.position(), IsNear(Vec3(1, 2, 3)));
    EXPECT_THAT(prop.forward(), IsNear(kForward));
    EXPECT_THAT(prop.scale(), IsNear(Vec3(1)));
}

TEST_F(SceneTest, PrefabsTakeParametersEditsAndRepeats) {
    WriteAsset("Slot.xml", R"(<Prefab position="0 7"><Param name="count"/>
        <Node name="In Side"><Witness _count="{count}" _other="."/></Node></Prefab>)");
    // Slot3 is the fourth in rows of three, so column 0 of row 1: (0, -20) plus the prefab's own
    // (0, 7) gives (0, -13). Its count joins the digit 1 and the index to 13.
    LoadScene(R"(<Node id="grid"><Repeat count="4" step="10 0" columns="3" rowStep="0 -20">
        <Node prefab="Slot" name="Slot{i}" count="1{i}"/></Repeat>
        <Edit path="Slot3/In Side"><Witness _other="../../Slot1/In Side"/></Edit></Node>)");
    const Witness& last = ById("grid").Get<Witness>("Slot3/In Side");
    EXPECT_EQ(last._count, 13);
    EXPECT_EQ(last._other->_count, 11);
    EXPECT_EQ(last.node().position(), Vec3(0, -13, 0));
    EXPECT_EQ(FollowPaths(nullptr, "#grid/Slot*/In Side").size(), 4U);
}

TEST_F(SceneTest, AFaultInAFileGivesTheFileTheLineAndWhatWasExpected) {
    // The contents begin on the file's first line, behind the opening Prefab element, so a line
    // break in them raises the expected number by one. An unknown attribute is reported at its own
    // line, not at its element's.
    const std::pair<const char*, const char*> cases[] = {
        {"\n<Node></Nod>", ":2: expected well-formed XML"},
        {"\n\n<Wizard/>", ":3: expected a component or <Node>, found <Wizard>"},
        {"<Witness\n _cuont='1'/>", ":2: <Witness> has no attribute \"_cuont\""},
        {"<Witness _count='many'/>", ":1: <Witness> _count: expected a whole number, found \"many\""},
        {"<Node name='A'>\n<Witness _other='B'/></Node>", "/A\" has no child \"B\""},
        {"<Node name='A'/><Witness _other='A'/>", "/A\" has no Witness"},
        {"<Witness _other='#nobody'/>", "expected a node with the id \"nobody\""},
        {"<Node prefab='Missing'/>", ":1: expected the file Missing.xml"},
        {"<Node name='{what}'/>", ":1: expected a parameter or a constant named \"what\""},
        {"<Node layer='Top'/>", "expected one of World, "},
    };
    for (int number = 0; const auto& [contents, message] : cases) {
        const std::string name = fmt::format("Bad{}", number++);
        WriteAsset(name + ".xml", fmt::format("<Prefab>{}</Prefab>", contents));
        EXPECT_THAT([&] { Spawn(name); }, ThrowsMessage<Fault>(AllOf(HasSubstr(name + ".xml:"), HasSubstr(message))));
    }
}

TEST_F(SceneTest, AScriptStoresValuesAndFailsWithItsLineNumber) {
    Run("set A 12\n\nset B 1.5\nset C \"two words\"\nwait 1");
    EXPECT_EQ(store().GetInt("A"), 12);
    EXPECT_EQ(store().GetFloat("B"), 1.5f);
    EXPECT_EQ(store().GetText("C"), "two words");
    EXPECT_EQ(FormatDateTime(LocalNow()), "2026-03-18 09:00:01");
    EXPECT_EQ(WeekdayOf(LocalNow()), Weekday::Wednesday);
    EXPECT_THAT([&] { Run("wait 0\n\ndance"); }, ThrowsMessage<Fault>(HasSubstr("line 3")));
}

}  // namespace
}  // namespace ostrela
