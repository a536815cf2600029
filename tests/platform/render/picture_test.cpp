/*
 * Renders small scenes and compares single pixels with expected colours, covering draw order,
 * blending, lighting, shadows, window shapes, skinned models and broken asset files. Stage puts a
 * standard camera in front of the given nodes, ColorAt renders a picture and reads the pixel where
 * the camera says a world point lies, and LooksLike compares it with a written colour. Slab and
 * Patch draw the same square, one as a mesh and the other as a flat quad, so scenes can mix the
 * two ways of drawing.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "platform/engine.h"
#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/render/mesh_view.h"
#include "platform/render/texture.h"
#include "platform/scene/fields.h"
#include "platform/scene/scene_builder.h"
#include "support/game_test.h"
#include "support/near.h"

namespace ostrela {

// A square mesh, two units wide, that faces -z.
class Slab : public MeshView {
    void OnCreate() override {
        auto square = std::make_shared<Mesh>();
        square->Set({{{-1, -1, 0}}, {{1, -1, 0}}, {{1, 1, 0}}, {{-1, 1, 0}}},
                    {kQuadIndices.begin(), kQuadIndices.end()});
        square->RecomputeNormals();
        SetMesh(square);
    }
};

// The same square as a flat shape, the way a canvas or a particle draws it.
class Patch : public Drawable {
    void Describe(Fields& fields) override {
        fields.Value("color", _color);
        fields.Value("texture", _texture);
        fields.Value("blend", _paint.blend);
        fields.Value("textureScale", _paint.textureScale);
        fields.Value("depthTested", _paint.isDepthTested);
        fields.Value("order", _order);
        fields.Value("clips", _clips);
    }
    void Enclose(DrawScope& scope) override {
        // The order is added and not assigned, so a node passes it on to everything drawn below it
        // in the tree.
        scope.order += _order;
        if (_clips) scope.ClipTo(Corner(-1, -1).position, Corner(1, 1).position);
    }
    void Draw(DrawList& list) override {
        _paint.texture = _texture.get();
        list.AddQuad(_paint, {Corner(-1, -1), Corner(1, -1), Corner(1, 1), Corner(-1, 1)});
    }
    // Texture rows run downwards while y runs up, so v is flipped: the corner (-1, -1) gets (0, 1)
    // and (1, 1) gets (1, 0).
    DrawVertex Corner(float x, float y) const {
        return {TransformPoint(node().worldMatrix(), {x, y, 0}), Vec2(1 + x, 1 - y) / 2.0f, _color};
    }

    Paint _paint{.isDepthTested = false};
    std::shared_ptr<Texture> _texture;
    Color _color;
    int _order = 0;
    bool _clips = false;
};

namespace {

using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

// The camera sees World and Interface but not Showcase, which the tests use for things that it
// must leave out.
constexpr std::string_view kCamera = R"(
    <Node id="camera" position="0 0 -10"><Camera layers="World, Interface" clear="Color"/></Node>)";

MATCHER_P(LooksLike, text, "") {
    Color wanted;
    ParseValue(text, wanted);
    *result_listener << fmt::format("which is {:.2f} {:.2f} {:.2f}", arg.r, arg.g, arg.b);
    // The differences of the three channels are added up, so the tolerance of 0.05 is for the
    // whole colour. Alpha is not compared.
    return std::abs(arg.r - wanted.r) + std::abs(arg.g - wanted.g) + std::abs(arg.b - wanted.b) < 0.05f;
}

class PictureTest : public SandboxTest {
protected:
    PictureTest() {
        // The size goes into the options before the first call of engine() below.
        options().engine.screenSize = {160, 284};
        engine().builder().registry().Add<Slab>();
        engine().builder().registry().Add<Patch>();
        // White at about half opacity and unlit, so the expected blends depend only on the colour
        // of each slab.
        WriteAsset("Material/Veil.xml", R"(<Material blend="Alpha" lit="false" color="#ffffff80"/>)");
    }

    void Stage(std::string_view nodes) { LoadScene(fmt::format("{}{}", kCamera, nodes)); }
    Camera& camera() { return Find("#camera").Get<Camera>(); }

    Color ColorAt(Vec3 point) {
        const Bitmap picture = Picture();
        const PixelSize pixel = camera().WorldToScreen(point);
        // The camera counts pixel rows from the bottom and the picture from the top, so the row is
        // mirrored; row 0 becomes the last one.
        return picture.At(pixel.x, picture.size.y - 1 - pixel.y);
    }
};

TEST_F(PictureTest, XRunsRightAndYRunsUpWhereTheCameraSaysTheyDo) {
    // The upper left quarter is green, painted over blue, so a sprite that is mirrored or upside
    // down shows the wrong colour at the points below.
    WriteAsset("Corner.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="2" height="2">
        <rect width="2" height="2" fill="#00f"/><rect width="1" height="1" fill="#0f0"/></svg>)");
    Stage(R"(<Node position="2 4 0"><Slab color="#ff0000"/></Node>
             <Node scale="2"><Patch texture="Corner" textureScale="200"/></Node>)");

    // This pixel is given as plain numbers, because ColorAt alone would still agree if the camera
    // and the picture were flipped in the same way.
    EXPECT_THAT(Picture().At(130, 44), LooksLike("#ff0000"));
    EXPECT_THAT(ColorAt({2, 4, 0}), LooksLike("#ff0000"));
    // So near the corner's edge, only a sprite rasterised at the size it is drawn at has clean colours.
    EXPECT_THAT(ColorAt({-0.15f, 0.15f, 0}), LooksLike("#00ff00"));
    EXPECT_THAT(ColorAt({0.15f, 0.15f, 0}), LooksLike("#0000ff"));

    const Vec3 pixel = camera().WorldToScreen({2, 4, 0});
    const Ray ray = camera().ScreenRay(pixel);
    EXPECT_THAT(camera().ScreenToWorld(pixel), IsNear({2, 4, 0}));
    // Follows the ray to the plane z = 0, where it has to hit the point that the pixel was taken
    // from.
    EXPECT_THAT(ray.origin - ray.direction * (ray.origin.z / ray.direction.z), IsNear({2, 4, 0}));
}

TEST_F(PictureTest, TheRightThingEndsUpOnTop) {
    struct Case {
        const char* what;
        const char* nodes;
        const char* color;
    };
    // The colour at the world origin decides each case, and a smaller z is nearer to the camera.
    // Half-transparent red over blue gives #80007f, and green at half alpha added to red gives
    // #ff8000. In the clip case the parent spans x 0.5 to 2.5, so the enlarged child would cover
    // the origin if it were not cut off. A scale of -1 reverses the winding, yet the slab must
    // still count as facing the camera.
    const Case cases[] = {
        {"the nearer mesh", R"(<Node><Slab color="#ff0000"/></Node><Node position="0 0 1"><Slab/></Node>)", "#ff0000"},
        {"no back face", R"(<Node rotation="0 180 0"><Slab/></Node>)", "#000000"},
        {"a mirrored front face", R"(<Node scale="-1 1 1"><Slab/></Node>)", "#ffffff"},
        {"see-through things from far to near",
         R"(<Node><Slab material="Material/Veil" color="#ff0000"/></Node>
            <Node position="0 0 1"><Patch color="#0000ff"/></Node>)",
         "#80007f"},
        {"a mesh before a particle", R"(<Node><Slab color="#ff0000"/></Node>
            <Node position="0 0 1"><Patch depthTested="true"/></Node>)",
         "#ff0000"},
        {"added light", R"(<Node><Patch color="#ff0000"/><Patch color="#00ff0080" blend="Additive"/></Node>)",
         "#ff8000"},
        {"a later image over a nearer mesh",
         R"(<Node layer="Interface"><Node position="0 0 -5"><Slab/></Node><Node><Patch color="#0000ff"/></Node></Node>)",
         "#0000ff"},
        {"a later mesh over an image and the nearer mesh below that",
         R"(<Node layer="Interface"><Node position="0 0 -5"><Slab/></Node><Node><Patch/></Node>
            <Node position="0 0 5"><Slab color="#00ff00"/></Node></Node>)",
         "#00ff00"},
        {"an inherited order over the tree's",
         R"(<Node layer="Interface"><Node><Patch order="1"/><Node><Patch color="#ff0000"/></Node></Node>
            <Node><Patch/></Node></Node>)",
         "#ff0000"},
        {"nothing outside an ancestor's clip",
         R"(<Node position="1.5 0 0"><Patch clips="true"/><Node scale="3"><Patch/></Node></Node>)", "#000000"},
        {"no layer that the camera does not see", R"(<Node layer="Showcase"><Node><Slab/></Node></Node>)", "#000000"},
        {"a later camera over a nearer mesh",
         R"(<Node position="0 0 -50"><Camera order="1" layers="Showcase" clear="Depth"/></Node>
            <Node><Slab color="#ff0000"/></Node>
            <Node layer="Showcase"><Slab material="Material/Veil" color="#0000ff"/></Node>)",
         "#7f0080"},
    };
    for (const Case& item : cases) {
        // Each scene is staged anew with its own camera, so no case depends on the one before.
        Stage(item.nodes);
        EXPECT_THAT(ColorAt(kZero), LooksLike(item.color)) << item.what;
    }
}

TEST_F(PictureTest, LightFogAndEmissionColourASurface) {
    // The slab is white, so the pixel shows the light itself. Red at half intensity plus a dark
    // green ambient gives #804000. The camera is 10 units away, halfway between a fog start of 5
    // and an end of 15, so red fog mixes evenly to #ff8080. A light turned by 180 degrees shines
    // on the back and adds nothing.
    const std::pair<const char*, const char*> cases[] = {
        {R"(<Lighting ambientEquator="#004000"/><Light color="#ff0000" intensity="0.5"/>)", "#804000"},
        {R"(<Lighting ambientIntensity="0"/><Node rotation="0 180 0"><Light/></Node>)", "#000000"},
        {R"(<Lighting ambient="Flat" ambientSky="#0000ff" ambientEquator="#ff0000"/>)", "#0000ff"},
        {R"(<Lighting fogColor="#ff0000" fogStart="5" fogEnd="15"/>)", "#ff8080"},
        {R"(<Lighting ambientIntensity="0"/><Node position="0 0 -1"><Slab emission="#00ff00"/></Node>)", "#00ff00"},
    };
    for (const auto& [setting, color] : cases) {
        // The setting goes inside the slab's node, so a child placed at z -1 stands in front of
        // that slab.
        Stage(fmt::format("<Node><Slab/>{}</Node>", setting));
        EXPECT_THAT(ColorAt(kZero), LooksLike(color)) << setting;
    }
}

TEST_F(PictureTest, SaturationGreysOneCameraAndALaterOneClearsWhenItIsAlone) {
    Stage(R"(<Node><Slab color="#ff0000"/></Node>
             <Node position="0 0 -10"><Camera order="1" layers="Showcase" clear="Depth" background="#0000ff"/></Node>
             <Node position="0 3 0" layer="Showcase"><Patch color="#00ff00"/></Node>)");
    camera().SetSaturation(0);
    // Pure red turns into its luma, 0.299 of 255, which is 76 or 4d in hex.
    EXPECT_THAT(ColorAt(kZero), LooksLike("#4d4d4d"));
    // The later camera keeps its own saturation, so its patch stays pure green.
    EXPECT_THAT(ColorAt({0, 3, 0}), LooksLike("#00ff00"));

    camera().SetEnabled(false);
    // With no camera before it there is no picture to draw over, so the later one fills the screen
    // with its own background although it is set to clear depth only.
    EXPECT_THAT(ColorAt(kZero), LooksLike("#0000ff"));
}

TEST_F(PictureTest, AShadowEndsAtTheLedgeAndFadesWithHeight) {
    // The ledge covers x from -2 to 0 at height 0, and the floor lies 3 below. A shadow two units
    // wide centred on the edge would reach x 1, but the half beyond the ledge must not hang in the
    // air.
    LoadScene(R"(<Node id="camera" position="0 6 -4" rotation="56 0 0"><Camera/></Node>
                 <Node position="-1 0 0" rotation="90 0 0"><Slab/></Node>
                 <Node position="0 -3 0" rotation="90 0 0" scale="20"><Slab/></Node>
                 <Node id="flier"><Shadow diameter="2" opacity="1" fadeHeight="10"/></Node>)");
    EXPECT_THAT(ColorAt({-0.15f, 0, 0}), LooksLike("#000000"));
    EXPECT_THAT(ColorAt({0.15f, 0, 0}), LooksLike("#ffffff"));

    // A height of 5 out of a fade height of 10 leaves half the opacity, hence the middle grey.
    Find("#flier").SetPosition({0, 5, 0});
    EXPECT_THAT(ColorAt({-0.15f, 0, 0}), LooksLike("#808080"));
    // From below the ledge, the flier must not darken the surface above it.
    Find("#flier").SetPosition({0, -2, 0});
    EXPECT_THAT(ColorAt({-0.15f, 0, 0}), LooksLike("#ffffff"));
}

TEST_F(PictureTest, EveryWindowShowsThePortraitViewAndAnOddOneHasBars) {
    Stage(R"(<Node scale="100" position="0 0 1"><Slab/></Node>
             <Node position="2.1 4.6 0"><Slab color="#ff0000"/></Node>)");
    // One window is too wide and the other too tall for the portrait view. The red slab ends at
    // (3.1, 5.6), so the two points lie just inside and just outside its corner in both, while the
    // pixel near the window's corner falls on a bar.
    for (const PixelSize size : {PixelSize(600, 300), PixelSize(150, 600)}) {
        engine().config().screenSize = size;
        EXPECT_THAT(ColorAt({3, 5.5f, 0}), LooksLike("#ff0000"));
        EXPECT_THAT(ColorAt({3.2f, 5.7f, 0}), LooksLike("#ffffff"));
        EXPECT_THAT(Picture().At(5, 5), LooksLike("#000000"));
    }
}

TEST_F(PictureTest, ShapesShareADrawCallAndUnseenMeshesTakeNone) {
    Stage(R"(<Node layer="Interface"><Repeat count="5"><Node><Patch/></Node></Repeat></Node>
             <Node position="9 0 0"><Slab/></Node><Node position="0 0 -20"><Slab/></Node>)");
    const DrawStats stats = Draw();
    // Five quads of two triangles each are drawn in one call. One slab lies outside the view to
    // the side and the other behind the camera, so neither adds a call.
    EXPECT_EQ(stats.drawCalls, 1);
    EXPECT_EQ(stats.triangles, 10);
}

TEST_F(PictureTest, AModelKeepsItsHandednessAndItsSkinFollowsBonesThatFlyOff) {
    Stage(R"(<Node id="hero" model="Model/Hero/Hero"/>)");
    const Node& hero = Find("#hero");
    // A model mirrored on import would have its weapon on the negative side of x.
    EXPECT_GT(hero.Child("weapon").position().x, 0.2f);
    EXPECT_THAT(ColorAt(kUp), Not(LooksLike("#000000")));

    // Moving the bone by 50 must take the skin along and leave the old place empty.
    Find("#hero/Bip001").SetPosition(hero.Child("Bip001").position() + Vec3(50, 0, 0));
    EXPECT_THAT(ColorAt(kUp), LooksLike("#000000"));
    camera().node().SetPosition({50, 0, -10});
    // The model's own node is still at the origin, far out of this view, so the mesh has to be
    // judged visible by where its bones are.
    EXPECT_THAT(ColorAt({50, 1, 0}), Not(LooksLike("#000000")));
}

TEST_F(PictureTest, ASkinnedMeshCanStandAloneAndBeFitted) {
    Stage(R"(<Node id="hero" model="Model/Hero/Hero" shown="false"/><Node id="preview"><MeshView/></Node>)");
    MeshView& preview = Find("#preview").Get<MeshView>();
    // The mesh is taken from a hidden hero and shown by a node that has none of its bones.
    preview.SetMesh(Find("#hero/Helm0").Get<MeshView>().mesh());
    preview.FitInto(3);
    EXPECT_THAT(ColorAt(kZero), Not(LooksLike("#000000")));
    // Fitted into 3 units around the origin, the mesh reaches no further than 1.5, so a point at
    // 1.8 stays black.
    EXPECT_THAT(ColorAt({0, 1.8f, 0}), LooksLike("#000000"));
}

TEST_F(PictureTest, DamagedFilesAreNamed) {
    const std::string coin = Resources::ReadFile("Model/Prop/Coin.glb");
    std::string overrun = coin;
    // The key with its quotes and colon is 8 characters long, so this overwrites the first digit
    // of the count. Both replacements keep the length of the file, so its chunk sizes still hold
    // and only the claimed amount of data is too large.
    overrun.replace(overrun.find("\"count\":") + 8, 1, "9");
    overrun.replace(overrun.find("\"VEC3\""), 6, "\"MAT4\"");
    const std::tuple<const char*, std::string, const char*> cases[] = {
        {"Cut.glb", coin.substr(0, coin.size() / 2), R"(<Node model="Cut"/>)"},
        {"Empty.glb", "", R"(<Node model="Empty"/>)"},
        {"Overrun.glb", overrun, R"(<Node model="Overrun"/>)"},
        {"Open.svg", R"(<svg width="2" height="2"><g>)", R"(<Node><Patch texture="Open"/></Node>)"},
        {"Sizeless.svg", "<svg/>", R"(<Node><Patch texture="Sizeless"/></Node>)"},
        {"Odd.xml", R"(<Material blend="Odd"/>)", R"(<Node><Slab material="Odd"/></Node>)"},
    };
    for (const auto& [file, contents, nodes] : cases) {
        WriteAsset(file, contents);
        // The message has to contain the name of the file, so that a broken asset can be found
        // from the error alone.
        EXPECT_THAT(([&, &nodes = nodes] { LoadScene(nodes); }), ThrowsMessage<Fault>(HasSubstr(file)));
    }
}

}  // namespace
}  // namespace ostrela
