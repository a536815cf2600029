/*
 * Chooses a landing point for an aim and works out the charge that a jump there needs. PointFor
 * picks among the boss stage's floors, a gap between tiles, an event tile and a spot beside a
 * monster, and IsInReach rejects candidates that the arrow or the gauge cannot serve. Nothing is
 * cached: positions come from the live hero, run and arena, so an answer holds only while the hero
 * stands where he is.
 */
#include "driver/aiming.h"

#include <algorithm>
#include <vector>

#include "gameplay/boss/boss_stage_controller.h"
#include "gameplay/hero/hero_rules.h"
#include "gameplay/hero/player_controller.h"
#include "gameplay/monsters/monster_controller.h"
#include "gameplay/path/target_tile_controller.h"
#include "gameplay/run/game_manager.h"
#include "platform/base/fault.h"

namespace ostrela {
namespace {

using Aim = Autopilot::Aim;

constexpr float kArrowSwing = 45;
constexpr float kFloorHeight = 5;

// The way from the hero to the point with its height dropped, so lengths and angles taken from it
// are horizontal.
Vec3 FromHero(Vec3 point) {
    return WithY(point - Hero().node().position(), 0);
}

TargetTileController* FindTile(const std::function<bool(const TargetTileController&)>& matches) {
    for (const Ref<Node>& node : CurrentRun().GetTileTransform()) {
        if (auto& tile = node->Get<TargetTileController>(); matches(tile)) return &tile;
    }
    return nullptr;
}

// The nearest point in reach that is well clear of everything in the list.
Vec3 PointClearOf(const std::vector<Ref<Node>>& obstacles, float clearance) {
    const Node& hero = Hero().node();
    for (float distance = kShortestJump + 1; distance < kShortestJump + kChargedJump; ++distance) {
        // Straight ahead is tried before the sides, and the widest angle stays within kArrowSwing.
        for (const float degrees : {0.0f, 20.0f, -20.0f, 40.0f, -40.0f}) {
            const Vec3 point = hero.position() + AxisAngle(kUp, degrees) * hero.forward() * distance;
            const auto isNear = [&](const Ref<Node>& obstacle) {
                return glm::length(WithY(obstacle->position() - point, 0)) < clearance;
            };
            if (std::ranges::none_of(obstacles, isNear)) return point;
        }
    }
    throw Fault("there is nowhere to miss");
}

Vec3 BestSafeFloor() {
    std::vector<Ref<Node>> floors{Arena().attack3xFloor(), Arena().attack2xFloor(), Arena().healFloor()};
    floors.insert(floors.end(), Arena().safeFloors().begin(), Arena().safeFloors().end());
    // The order is the preference: the first floor that exists and is in reach wins, even if a
    // later one is nearer. With none in reach the hero's next target is used.
    for (const Ref<Node>& floor : floors) {
        if (floor && IsInReach(floor->position() + kFloorHeight * kUp)) return floor->position() + kFloorHeight * kUp;
    }
    return Hero().GetNextTarget().position();
}

Vec3 PointBeside(const MonsterController& monster, Aim aim) {
    const Vec3 position = monster.node().position();
    if (aim == Aim::Haymaker) return position;

    // The tutorial's first monster is beyond any strike.
    const float reach = Hero().StrikeReach(monster);
    // With a reach of 1.5, Normal lands 1.85 away, just outside it, and the remaining aims land
    // 0.9 away, well inside.
    const float distance = reach < 0 ? 2 : aim == Aim::Normal ? reach + 0.35f : reach * 0.6f;
    // Short of the monster, and where there is most of the tile to spare.
    const Vec3 towardCentre = WithY(TargetTile()->node().position() - position, 0);
    // For a monster at the centre of its tile the first term is zero, which leaves the direction
    // straight back to the hero. Off centre, the point shifts toward the middle of the tile.
    return position + Normalized(towardCentre - 0.6f * Normalized(FromHero(position))) * distance;
}

}  // namespace

TargetTileController* TargetTile() {
    return FindTile([](const TargetTileController& tile) { return tile._monsterObj == Hero()._nextTargetTransform; });
}

TargetTileController* EventTileBesideTarget() {
    const TargetTileController* target = TargetTile();
    if (!target) return nullptr;
    return FindTile([target](const TargetTileController& tile) {
        // A pair of tiles shares one _index, so the target itself has to be excluded, and a hidden
        // partner does not count.
        return &tile != target && tile._index == target->_index && tile.node().isShown();
    });
}

bool IsInReach(Vec3 point) {
    const float charge = ChargeToReach(point);
    return charge >= 0 && charge <= 1 && AngleBetween(FromHero(point), Hero().node().forward()) <= kArrowSwing;
}

// A jump of range R rises one unit in two at first, and is x / 2 * (1 - x / R) high after x.
float ChargeToReach(Vec3 point) {
    const float distance = glm::length(FromHero(point));
    const float rise = point.y - Hero().node().position().y;
    // Solves the height formula for R. For a point 10 away and 1 up, R is 10 / (1 - 0.2) = 12.5;
    // for one 5 down it is 10 / 2 = 5.
    return ChargeFor(distance / (1 - 2 * rise / distance));
}

Vec3 PointFor(Aim aim) {
    if (CurrentRun()._isBossStage) return aim == Aim::Miss ? PointClearOf(Arena().safeFloors(), 3) : BestSafeFloor();
    // Every tile of the path counts as an obstacle here, so a miss lands at least 5 from each
    // tile's position.
    if (aim == Aim::Miss) return PointClearOf(CurrentRun().GetTileTransform(), 5);

    if (const TargetTileController* event = aim == Aim::Event ? EventTileBesideTarget() : nullptr) {
        // A little short, so that he stands before what is on it.
        const Vec3 object = WithY(event->_monsterObj->position(), 0);
        const Vec3 point = object - 0.8f * Normalized(FromHero(object));
        // An event out of reach falls through to the monster, where PointBeside treats Event as it
        // does Fatality.
        if (IsInReach(point)) return point;
    }
    const Node& target = Hero().GetNextTarget();
    const auto* monster = target.TryGet<MonsterController>();
    return monster ? PointBeside(*monster, aim) : WithY(target.position(), 0);
}

}  // namespace ostrela
