#pragma once

#include "gameplay/boss/boss_controller.h"
#include "gameplay/boss/boss_stage_controller.h"
#include "support/run_test.h"

namespace ostrela {

// A test that fights the Minotaur. Its ways of choosing a floor fall back on one another, so that a test holds for any
// draw of the safe floors.
class BossTest : public RunTest {
protected:
    static BossController& Boss() { return *Arena()._bossCtrl; }
    static bool IsFighting() { return CurrentRun()._isBossStage && !Hero().isRunOver(); }

    // Both end at the hero's first turn in the arena.
    void EnterThroughPortal();
    void RunTheCourse();

    static Vec3 TopOf(const Node& floor);
    // The top of the first of the floors that is in reach.
    static std::optional<Vec3> FirstInReach(const std::vector<Ref<Node>>& floors);
    // The sunk floor in reach from which the charge throws the hero nearest to the arena's middle, or farthest from it.
    static Vec3 SunkFloor(bool throwsOut);
    static Vec3 PlainFloor();
    static Vec3 BestFloor();
};

}  // namespace ostrela
