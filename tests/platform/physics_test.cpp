/*
 * Drops, launches and pushes bodies in small scenes and compares where they end up and what they
 * touched with hand-made expectations. Feeler records the contacts and triggers of its node in
 * order, and can freeze its body at a contact, which then serves as the signal that it has landed.
 * SetUp registers Feeler with the scene builder, without which the scenes that name it could not
 * be built.
 */
#include "gameplay/hero/hero_rules.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene_builder.h"
#include "platform/scene/scene_tree.h"
#include "support/game_test.h"
#include "support/near.h"

namespace ostrela {
namespace {

using testing::ElementsAre;

// Notes what it touches, and stops at a contact when told to.
class Feeler : public Component {
public:
    void OnContact(Collider& other) override {
        _touched.push_back(other.tag());
        // Turning the body kinematic within the contact keeps it at the place of landing.
        if (_stops) node().Get<Body>().SetKinematic(true);
    }
    void OnTrigger(Collider& other) override { _touched.push_back("trigger " + other.tag()); }

    std::vector<std::string> _touched;
    bool _stops = false;
};

constexpr const char* kJumper = R"(<Node id="jumper" tag="Jumper"><Body mass="80" rotates="false"/><Feeler/>
    <Collider shape="Capsule" radius="0.35" height="1.9" centre="0 0.95 0"/></Node>)";
constexpr const char* kGround =
    R"(<Node tag="Ground"><Collider shape="Box" size="99 0.2 99" centre="0 -0.1 0"/></Node>)";

class PhysicsTest : public SandboxTest {
protected:
    void SetUp() override { engine().builder().registry().Add<Feeler>(); }

    template <class T>
    T& The(std::string_view id) {
        // The result is dereferenced unchecked, so the id has to exist in the loaded scene.
        return engine().tree().FindById(id)->Get<T>();
    }
};

TEST_F(PhysicsTest, ALaunchedBodyLandsAtItsRangeForEveryChargeAndFrameRate) {
    LoadScene(std::string(kJumper) + kGround);
    Body& body = The<Body>("jumper");
    Feeler& feeler = The<Feeler>("jumper");
    feeler._stops = true;
    for (const float frameRate : {30.0f, 60.0f, 144.0f}) {
        SetFrameRate(frameRate);
        for (int percent = 0; percent <= 100; ++percent) {
            // The hero's own launch, so that its formula and the physics are proved together.
            const float charge = static_cast<float>(percent) / 100;
            // The range grows linearly from 7 at no charge to 25 at full charge; a charge of 0.5
            // gives 16.
            const float range = 7 + 18 * charge;
            body.node().SetPosition(kZero);
            // The last landing left the body kinematic, so it is released before it gets its
            // velocity.
            body.SetKinematic(false);
            body.SetVelocity(LaunchVelocity(kForward, charge));
            // The jumper starts on the ground, where a contact would freeze it at once. With its
            // collider off for 0.3 seconds it can get clear first.
            The<Collider>("jumper").SetEnabled(false);
            Wait(0.3f);
            The<Collider>("jumper").SetEnabled(true);
            WaitFor("the landing", [&] { return body.isKinematic(); });
            EXPECT_THAT(body.node().position(), IsWithin(0.1f, Vec3(0, 0, range))) << frameRate;
        }
    }
}

TEST_F(PhysicsTest, ContactsComeOnceNearestFirstAndOnlyFromWhatIsOn) {
    LoadScene(std::string(kJumper) + R"(
        <Node tag="Far" position="3 -2 0"><Collider shape="Box" size="8 1 8"/></Node>
        <Node tag="Near" position="0 -2 1" scale="8 1 8"><Collider shape="Cylinder" radius="0.5" height="1"/></Node>
        <Node tag="Hidden" position="0 -1 0" shown="false"><Collider shape="Box" size="8 1 8"/></Node>
        <Node tag="Disabled" position="0 -1 0"><Collider shape="Box" size="8 1 8" enabled="false"/></Node>
        <Node tag="Veil" position="0 -0.6 0"><Collider shape="Box" size="8 0.1 8" trigger="true"/></Node>)");
    The<Body>("jumper").SetKinematic(false);
    // With time stopped, even a released body must not fall.
    Time::SetScale(0);
    Wait(1);
    EXPECT_EQ(The<Body>("jumper").node().position(), kZero);
    Time::SetScale(1);
    Wait(5);
    // Near and Far both have their top at y -1.5 beneath the jumper. Near is centred 1 unit to the
    // side and Far 3, so Near comes first although Far is declared first. The hidden and the
    // disabled box would have stopped the fall at -0.5.
    EXPECT_THAT(The<Feeler>("jumper")._touched, ElementsAre("trigger Veil", "Near", "Far"));
    EXPECT_NEAR(The<Body>("jumper").node().position().y, -1.5, 0.02);
}

TEST_F(PhysicsTest, ATriggerMovedByCodeNoticesSceneryAndARayFindsTheNearestOnItsLayer) {
    LoadScene(R"(<Node id="ram"><Body/><Collider shape="Sphere" radius="1" trigger="true"/><Feeler/></Node>
        <Node tag="Low" position="0 -3 4"><Collider shape="Box" size="2"/></Node>
        <Node tag="Wall" position="0 0 6"><Collider shape="Box" size="2"/></Node>
        <Node tag="Prize" position="0 0 12" layer="Showcase"><Collider shape="Box" size="2"/></Node>)");
    // The ray meets Wall after 3 units and Prize after 9. Prize is found behind Wall because other
    // layers are ignored, and it is out of reach when the ray is 5 long.
    EXPECT_EQ(Pick({{0, 0, 2}, kForward}, 20, Layer::World)->tag(), "Wall");
    EXPECT_EQ(Pick({{0, 0, 2}, kForward}, 20, Layer::Showcase)->tag(), "Prize");
    EXPECT_EQ(Pick({{0, 0, 2}, kForward}, 5, Layer::Showcase), nullptr);

    Node& ram = The<Body>("ram").node();
    // The sphere is moved by hand in steps of 0.2, passes into Wall and stops short of Prize.
    // Low's top is at -2, below the sphere's lowest point at -1, so one entry is expected.
    while (ram.position().z < 8) {
        ram.SetPosition(ram.position() + kForward * 0.2f);
        Step();
    }
    EXPECT_THAT(The<Feeler>("ram")._touched, ElementsAre("trigger Wall"));
}

TEST_F(PhysicsTest, ARagdollHoldsTogetherPassesThroughBodiesRestsAndReturnsToItsPose) {
    // The hip hangs straight above the jumper, so the falling parts go through its capsule on
    // their way to the ground.
    LoadScene(std::string(kJumper) + kGround + R"(<Node position="0 4 0" rotation="0 70 0">
        <Node id="hip"><Body mass="10" ragdoll="true"/><Collider shape="Sphere" radius="0.25"/>
            <Node id="leg" position="0.1 -0.3 0"><Body mass="4" ragdoll="true" joint=".." swing="40"/>
                <Collider shape="Capsule" radius="0.1" height="0.6" centre="0 -0.3 0"/></Node></Node></Node>)");
    Body& hip = The<Body>("hip");
    Body& leg = The<Body>("leg");
    for (Body* part : {&hip, &leg}) part->SetKinematic(false);
    hip.AddExplosionForce(2000, hip.node().position() - kUp * 5.0f, 20);
    // The speed fits a force that fades linearly with distance: 2000 times (1 - 5/20) is 1500,
    // which on a mass of 10 over 0.02 seconds gives 3.
    EXPECT_THAT(hip.velocity(), IsNear(kUp * 3.0f));

    for (int frame = 0; frame < 600; ++frame) {
        Step();
        // The offset is checked in every frame, because a joint that came apart for a moment could
        // look whole again at the end.
        ASSERT_THAT(leg.node().localPosition(), IsWithin(0.12f, Vec3(0.1f, -0.3f, 0)));
    }
    // The joint allows a swing of 40 degrees, and the rest is tolerance.
    EXPECT_LT(AngleBetween(hip.node().up(), leg.node().up()), 50);
    // A sphere with a radius of 0.25 resting on ground at height 0 has its centre at 0.25.
    EXPECT_NEAR(hip.node().position().y, 0.25, 0.05);
    EXPECT_LT(glm::length(hip.velocity()), 0.1f);
    EXPECT_THAT(The<Feeler>("jumper")._touched, ElementsAre());

    // Turning the parts kinematic undoes the fall: the hip is back at height 4 and the leg
    // upright, as the scene placed them.
    for (Body* part : {&hip, &leg}) part->SetKinematic(true);
    EXPECT_THAT(hip.node().position(), IsNear(kUp * 4.0f));
    EXPECT_THAT(leg.node().up(), IsNear(kUp));
}

}  // namespace
}  // namespace ostrela
