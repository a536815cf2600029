/*
 * Helpers that bring the hero to the boss and choose the floor he jumps to next. The choices fall
 * back on each other: BestFloor takes a bonus floor if one is in reach, else a plain safe one,
 * else a sunk one.
 */
#include "gameplay/boss/boss_test.h"

#include <algorithm>

#include <fmt/core.h>

#include "gameplay/boss/arena_floor.h"

namespace ostrela {
namespace {

constexpr float kThrowDistance = 5.4f;

}  // namespace

Vec3 BossTest::TopOf(const Node& floor) {
    return floor.position() + ArenaFloor::kHeight * kUp;
}

void BossTest::EnterThroughPortal() {
    JumpUntilBeside(TileType::Portal);
    _pilot.Jump(Aim::Event);
    ASSERT_TRUE(IsFighting());
}

void BossTest::RunTheCourse() {
    while (!CurrentRun()._isBossStage) ASSERT_TRUE(_pilot.Jump()) << "he fell at z " << HeroPosition().z;
}

std::optional<Vec3> BossTest::FirstInReach(const std::vector<Ref<Node>>& floors) {
    for (const Ref<Node>& floor : floors) {
        // An entry may be empty, so it is tested before use.
        if (floor && IsInReach(TopOf(*floor))) return TopOf(*floor);
    }
    return std::nullopt;
}

Vec3 BossTest::SunkFloor(bool throwsOut) {
    std::vector<Ref<Node>> floors;
    for (int index = 0; index < 64; ++index) {
        // Eight rows of eight: index 10 is Row1/Floor2.
        Node& floor = Arena()._centerAnchor->Child(fmt::format("Row{}/Floor{}", index / 8, index % 8));
        const auto isBeside = [&](const Ref<Node>& safe) { return glm::distance(TopOf(*safe), TopOf(floor)) < 1; };
        if (std::ranges::none_of(Arena().safeFloors(), isBeside)) floors.emplace_back(&floor);
    }
    std::ranges::stable_sort(floors, {}, [throwsOut](const Ref<Node>& floor) {
        const Vec3 away = Normalized(WithY(floor->position() - Boss().node().position(), 0));
        const Vec3 end = floor->position() + kThrowDistance * away - Arena().node().position();
        // Ranks a floor by how far from the middle a throw away from the boss would end. An end at
        // x 3, z -5 counts 5, or -5 if he is to be thrown out, which sorts the farthest first.
        return std::max(std::abs(end.x), std::abs(end.z)) * (throwsOut ? -1 : 1);
    });
    // Throws if no sunk floor is in reach.
    return FirstInReach(floors).value();
}

Vec3 BossTest::PlainFloor() {
    std::vector<Ref<Node>> floors = Arena().safeFloors();
    std::erase(floors, Arena().attack2xFloor());
    std::erase(floors, Arena().attack3xFloor());
    return FirstInReach(floors).value_or(SunkFloor(false));
}

Vec3 BossTest::BestFloor() {
    return FirstInReach({Arena().attack3xFloor(), Arena().attack2xFloor()}).value_or(PlainFloor());
}

}  // namespace ostrela
