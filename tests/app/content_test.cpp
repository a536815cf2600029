/*
 * Checks that the shipped prefabs build and that the children, components, clips and bones which
 * the game looks up by name are there. Each test starts the game through the fixture and then
 * builds what it needs, mostly through Build. The test of idle clips spawns its props in the open
 * instead, because it has to watch them play. Most paths are put together from the lists of themes
 * and kinds, so an entry added to a list is checked by every test that loops over it.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "core/data/game_types.h"
#include "platform/animation/animator.h"
#include "platform/animation/particles.h"
#include "platform/base/enum_names.h"
#include "platform/engine.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_view.h"
#include "platform/scene/node.h"
#include "platform/scene/scene_builder.h"
#include "platform/scene/scenes.h"
#include "support/game_test.h"

namespace ostrela {
namespace {

using testing::Ge;

constexpr std::string_view kThemes[] = {"Forest", "InstantDungeonLava", "TimeTrial"};
// TimeTrial is missing here, so no arenas or enemies are looked for in that theme.
constexpr std::string_view kMonsterThemes[] = {"Forest", "InstantDungeonLava"};
constexpr std::string_view kTiles[] = {"TargetTile0", "TargetTile1", "TargetTile2"};

// Every shipped prefab, built as the game builds it, against the names by which the code reaches into them. Build puts
// a prefab under a hidden node, so that its components wake for nothing of a run that is not under way.
class Content : public GameTest {
protected:
    Content() { StartGame(); }

    Node& Build(std::string_view prefab) {
        // Made on the first call and shared by the later ones of the same test. It has to be
        // hidden before the first prefab goes in, or the components of that one would wake.
        if (!_holder) {
            _holder = &Node::Create("Holder");
            _holder->SetShown(false);
        }
        return Spawn(prefab, _holder);
    }

    static std::string AssetsFolder() { return LaunchOptions().engine.assetDirectories.back(); }

    Node* _holder = nullptr;
};

// A prefab whose every parameter has a default stands by itself; the others are built by those that use them.
bool NeedsArguments(const std::filesystem::path& file) {
    std::stringstream contents;
    contents << std::ifstream(file).rdbuf();
    const std::string text = contents.str();
    // Each Param tag is cut out up to its closing bracket and searched for a default, so one tag
    // without it is enough for true, and a file with no such tag gives false. The step at the end
    // of the loop moves past the tag just found; without it find would return the same one for
    // ever.
    for (size_t at = 0; (at = text.find("<Param ", at)) != std::string::npos; ++at) {
        if (text.substr(at, text.find('>', at) - at).find("default=") == std::string::npos) return true;
    }
    return false;
}

// One that carries an id is a part of the game's scene, which every start builds.
bool HasId(const Blueprint& node) {
    // The function passes itself to any_of, so an id at any depth below the node counts.
    return !node.id.empty() || std::ranges::any_of(node.children, HasId);
}

TEST_F(Content, EveryPrefabBuilds) {
    const std::filesystem::path root = std::filesystem::path(AssetsFolder()) / "Prefab";
    int built = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        // Files that are no prefabs are dropped first, then those that cannot be built without
        // values from their user.
        if (entry.path().extension() != ".xml" || NeedsArguments(entry.path())) continue;
        // The builder takes paths without an extension: Effect/Tutorial_Arrow.xml below the root
        // becomes "Prefab/Effect/Tutorial_Arrow".
        const std::string path = "Prefab/" + std::filesystem::relative(entry.path(), root).replace_extension().string();
        if (HasId(engine().builder().blueprints().Prefab(path))) continue;
        SCOPED_TRACE(path);
        // A prefab that throws is reported with its path and the loop goes on, so one run shows
        // all the broken ones.
        EXPECT_NO_THROW(Build(path));
        ++built;
    }
    // Guards against filters that skip too much, since a loop that builds nothing would pass. At
    // least 101 prefabs must be tried; one that threw counts as well.
    EXPECT_GT(built, 100);
}

TEST_F(Content, TheTilesHaveTheirPlacesAndEffects) {
    for (const std::string_view theme : kThemes) {
        for (const std::string_view look : kTiles) {
            SCOPED_TRACE(fmt::format("{} {}", theme, look));
            Node& tile = Build(fmt::format("Prefab/Background/{}/Tile/{}", theme, look));
            for (const char* place : {"EasyPoint", "NormalPoint", "HardPoint"}) {
                const Node* points = tile.TryChild(place);
                // This one ends the test on failure, because the next line reads through the
                // pointer.
                ASSERT_NE(points, nullptr) << place;
                EXPECT_FALSE(points->children().empty()) << place;
            }
            EXPECT_NE(tile.TryChild("EasyPoint/Node0"), nullptr);
        }
        SCOPED_TRACE(theme);
        Node& waypoint = Build(fmt::format("Prefab/Background/{}/Tile/Waypoint", theme));
        // The lookup is itself the check: it names both the child and the component type, and a
        // throw means that one of them is missing.
        EXPECT_NO_THROW(waypoint.Get<Collider>("Waypoint"));
        EXPECT_NO_THROW(waypoint.Get<Particles>("WaypointEffectParticle"));
        EXPECT_NO_THROW(waypoint.Get<Particles>("TeleportEffectParticle"));

        Node& wheel = Build(fmt::format("Prefab/Background/{}/Tile/WheelOfFortuneTile", theme));
        // Both rings of points are numbered from 0 to 5, so HexaPoint5 and OutPoint5 are the last
        // ones looked for.
        for (int i = 0; i < 6; ++i) {
            EXPECT_NE(wheel.TryChild(fmt::format("Anchor/HexaPoint{}", i)), nullptr) << i;
            EXPECT_NE(wheel.TryChild(fmt::format("Anchor/OutPoint{}", i)), nullptr) << i;
        }
    }
    EXPECT_NO_THROW(Build("Prefab/Background/Forest/Forest_Platform").Get<Particles>("TeleportEffectParticle"));
    EXPECT_NO_THROW(Build("Prefab/Effect/Tutorial_Arrow").Child("FatalityBound"));
}

TEST_F(Content, TheEventObjectsHaveTheirParts) {
    const Node& obelisk = Build("Prefab/Background/Component/Shrine_Obelisk");
    // The kinds are listed by hand, unlike the chests below, so a new kind of shrine is not
    // checked until it is added here. Attack, for one, is looked for as
    // "Obelisk2/ShrineAnimationAnchor/AttackShrine".
    for (const ShrineType shrine : {ShrineType::Attack, ShrineType::Health, ShrineType::Fatality, ShrineType::Gold}) {
        EXPECT_NE(obelisk.TryChild(fmt::format("Obelisk2/ShrineAnimationAnchor/{}Shrine", EnumName(shrine))), nullptr)
            << EnumName(shrine);
    }
    EXPECT_NE(Build("Prefab/Background/Component/Portal").TryChild("ThemeChangePortal"), nullptr);
    // A chest's clips are named after its kind, and the small one's after the normal one.
    for (const ChestType chest : EnumValues<ChestType>()) {
        const std::string_view kind = EnumName(chest);
        SCOPED_TRACE(kind);
        // The Animator is expected on the prefab's first child and not on its root, so the order
        // of the children matters.
        const Node& model = *Build(fmt::format("Prefab/Background/Component/{}Chest", kind)).children().front();
        // The small chest is therefore asked for "ChestNormal_Idle", and the large one for
        // "ChestLarge_Idle".
        const std::string_view clipKind = chest == ChestType::Small ? "Normal" : kind;
        for (const char* motion : {"Idle", "Open", "Drop"}) {
            EXPECT_TRUE(model.Get<Animator>().Has(fmt::format("Chest{}_{}", clipKind, motion))) << motion;
        }
    }
}

TEST_F(Content, TheArenasHaveTheirRowsAndCamera) {
    for (const std::string_view theme : kMonsterThemes) {
        SCOPED_TRACE(theme);
        const Node& anchor = Build(fmt::format("Prefab/Background/{}/BossStage/BossStageFloorAnchor", theme));
        EXPECT_NE(anchor.TryChild("CameraNode"), nullptr);
        // The rows run from Row0 to Row7, and a missing one is reported by its number without
        // hiding the rest.
        for (int row = 0; row < 8; ++row) EXPECT_NE(anchor.TryChild(fmt::format("Row{}", row)), nullptr) << row;
        EXPECT_TRUE(anchor.Get<Animator>().Has("BossStageEntranceAngle"));
    }
    EXPECT_NO_THROW(Build("Prefab/Background/Forest/BossStage/Floor").Get<MeshView>());
}

// A clip that a creature lacks stops the game only when the moment comes to play it.
TEST_F(Content, EveryCreatureHasTheClipsAndBonesThatItIsAskedFor) {
    // Paths from the root of the creature, each going one or more bones deeper. The table below
    // picks them by index: 0 is the pelvis, 1 the spine and 2 the head.
    constexpr std::string_view kRagdollBones[] = {"Bip001/Bip001 Pelvis", "Bip001/Bip001 Pelvis/Bip001 Spine",
                                                  "Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Neck/Bip001 Head"};
    // The prefab is a string because most paths are formatted on the spot and need an owner. Clips
    // and bones can be views, since they point to literals that outlive the list.
    struct Creature {
        std::string prefab;
        std::vector<std::string_view> clips;
        std::vector<std::string_view> bones;
    };
    std::vector<Creature> creatures = {
        {"#PlayerController",
         {"idle", "jump_00", "jump_01", "atk_04", "atk_05", "atk_11", "skill3_00", "win", "death_00", "damage_00"},
         {kRagdollBones[0]}},
    };
    for (const std::string_view theme : kMonsterThemes) {
        // For the theme Forest and the kind Goblin this gives "Prefab/Enemy/Forest/Goblin".
        const auto path = [theme](std::string_view kind) { return fmt::format("Prefab/Enemy/{}/{}", theme, kind); };
        creatures.push_back({path("Goblin"),
                             {"A_idle", "A_discover", "A_hit_01", "A_stand_01", "A_stand_02", "A_stand_03"},
                             {kRagdollBones[0], kRagdollBones[1], kRagdollBones[2], "Goblin_W"}});
        creatures.push_back(
            {path("Frog"), {"A_idle", "A_jump", "A_hit_03"}, {kRagdollBones[0], kRagdollBones[1], kRagdollBones[2]}});
        creatures.push_back(
            {path("Skeleton"),
             {"A_idle", "A_discover", "A_hit_01"},
             {kRagdollBones[0], kRagdollBones[1], "Skeleton_H", "Skeleton_F", "Skeleton_W", "Skeleton_S"}});
        // The list of bones is empty, so only the clips of this one are checked.
        creatures.push_back(
            {path("Minotaurs"), {"idle", "normal_01", "skill_01", "skill_02", "skill_03", "death_01"}, {}});
    }

    for (const Creature& creature : creatures) {
        SCOPED_TRACE(creature.prefab);
        // A name that begins with "#" is found in the running scene by its id; the others are
        // paths of prefabs to build.
        const Node& node = creature.prefab.starts_with('#') ? Find(creature.prefab) : Build(creature.prefab);
        const auto& animator = node.Get<Animator>();
        // Missing clips are all reported in one run, whereas a missing bone below ends the test,
        // because its pointer is used right after.
        for (const std::string_view clip : creature.clips) EXPECT_TRUE(animator.Has(clip)) << clip;
        for (const std::string_view bone : creature.bones) {
            const Node* found = node.TryChild(bone);
            ASSERT_NE(found, nullptr) << bone;
            // The bone's node alone is not enough: it must carry a physics Body too.
            EXPECT_NE(found->TryGet<Body>(), nullptr) << bone;
        }
    }
}

void CollectAnimators(Node& node, std::vector<Animator*>& animators) {
    // The node comes before its children, and nothing is cleared, so a caller who wants the
    // animators of one prop must pass an empty list.
    if (auto* animator = node.TryGet<Animator>()) animators.push_back(animator);
    for (const auto& child : node.children()) CollectAnimators(*child, animators);
}

// Beacons bob, portals whirl, flames flicker and chests breathe for as long as they stand there.
TEST_F(Content, IdleClipsGoOnForEver) {
    std::vector<std::string> prefabs = {"Prefab/Background/Forest/Forest_Platform",
                                        "Prefab/Background/TimeTrial/TimeTrialBackground",
                                        "Prefab/Effect/Tutorial_Arrow"};
    for (const std::string_view theme : kThemes)
        prefabs.push_back(fmt::format("Prefab/Background/{}/Tile/Waypoint", theme));
    for (const char* prop :
         {"Portal", "Shrine_Obelisk", "Ticket", "SmallChest", "LargeChest", "GreatChest", "EpicChest"})
        prefabs.push_back(fmt::format("Prefab/Background/Component/{}", prop));
    // The vault belongs to the scene and is not spawned here, so it has to be shown for its
    // animators to run.
    Find("#Vault").SetShown(true);
    std::vector<std::pair<std::string, Node*>> props = {{"the chest shop's vault", &Find("#Vault/Room")}};
    // Build would put these under its hidden holder, where their components do not wake and no
    // clip would play. They go to a place far from the origin instead.
    for (const std::string& prefab : prefabs) props.emplace_back(prefab, &Spawn(prefab, Vec3(0, -500, 0)));

    struct Idling {
        std::string what;
        Animator* animator;
        std::string clip;
    };
    std::vector<Idling> idling;
    float longest = 0;
    for (const auto& [what, node] : props) {
        std::vector<Animator*> animators;
        CollectAnimators(*node, animators);
        // Without this a prop that has lost its animators would pass, as there would be nothing to
        // compare.
        ASSERT_FALSE(animators.empty()) << what;
        for (Animator* animator : animators) {
            EXPECT_FALSE(animator->current().empty()) << what;
            // The name is copied now, to be compared with what the animator reports after the
            // wait.
            idling.push_back({what, animator, std::string(animator->current())});
            longest = std::max(longest, animator->Length(animator->current()));
        }
    }
    // One wait serves all the props: with clips of 2 s and 3.5 s it lasts 4 s, which is longer
    // than either. Checking sooner would prove nothing, as even a clip that plays just once would
    // still be running.
    Wait(longest + 0.5f);
    for (const Idling& each : idling) EXPECT_EQ(each.animator->current(), each.clip) << each.what;
}

// The stunned boss sways between the ends of two clips, from 6 s into each for 0.75 s.
TEST_F(Content, TheBossesStunClipsAreLongEnoughToSwayBetween) {
    for (const std::string_view theme : kMonsterThemes) {
        const auto& animator = Build(fmt::format("Prefab/Enemy/{}/Minotaurs", theme)).Get<Animator>();
        // The sway reaches 6 s plus 0.75 s into each clip, so 6.75 s is the least length, and a
        // clip of exactly that passes.
        for (const char* clip : {"skill_02", "skill_03"})
            EXPECT_THAT(animator.Length(clip), Ge(6.75f)) << theme << clip;
    }
}

}  // namespace
}  // namespace ostrela
