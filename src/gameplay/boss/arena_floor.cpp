#include "gameplay/boss/arena_floor.h"

#include "platform/render/mesh_view.h"
#include "platform/scene/resources.h"
#include "platform/scene/scenes.h"
#include "platform/scene/tween.h"

namespace ostrela::ArenaFloor {
namespace {

// Soft enough for the carving to show through.
constexpr Color kSafeColor{0.5f, 0.92f, 0.42f, 1};
constexpr Color kSafeEmission{0.06f, 0.22f, 0.04f, 1};
constexpr float kCrashSeconds = 3;
constexpr float kLowestObstacle = 1;
// Around the point halfway between the eye and the hero, who is about four units from it when the boss charges.
constexpr float kVeilRadius = 3.6f;

}  // namespace

void MarkSafe(Node& floor, bool isSafe) {
    auto& view = floor.Get<MeshView>();
    view.SetColor(isSafe ? kSafeColor : kWhite);
    view.SetEmission(isSafe ? kSafeEmission : kBlack);
}

void VeilIfInTheWay(Node& floor, Vec3 eye, Vec3 hero) {
    const Vec3 top = floor.position() + kHeight * kUp;
    const bool isInTheWay = top.y > hero.y + kLowestObstacle && eye.y < top.y + kHeight &&
                            glm::length(WithY(top - Lerp(eye, hero, 0.5f), 0)) < kVeilRadius;
    floor.Get<MeshView>().SetMaterial(isInTheWay ? Resources::Load<Material>("Material/ArenaFloorVeiled") : nullptr);
}

void Lift(Node& floorOrHero, float y) {
    Tween(floorOrHero).MoveY(y, 1, Ease::InOutQuad);
}

void Smash(Node& floor) {
    floor.SetPosition(WithY(floor.position(), kSunkY));
    floor.Get<MeshView>().SetEnabled(false);
}

void Restore(Node& floor) {
    floor.SetLocalPosition(WithY(floor.localPosition(), kSunkY));
    floor.Get<MeshView>().SetEnabled(true);
    MarkSafe(floor, false);
}

void Crash(Vec3 position) {
    Spawn("Prefab/Effect/FloorCrashEffect", position).Destroy(kCrashSeconds);
}

}  // namespace ostrela::ArenaFloor
