/*
 * Checks a portal boss's level at both ends of spans of tiles, and the health and attack of that
 * level: tile 26 still gives level 5, tile 27 already 10.
 */
#include <gtest/gtest.h>

#include "gameplay/boss/boss_controller.h"

namespace ostrela {
namespace {

TEST(BossRules, APortalsBossGrowsWithTheTile) {
    const struct {
        int firstTile, lastTile, level, hp, attack;
    } cases[] = {{0, 26, 5, 500, 48}, {27, 81, 10, 775, 68}, {162, 266, 20, 1837, 135}};
    for (const auto& [firstTile, lastTile, level, hp, attack] : cases) {
        EXPECT_EQ(PortalBossLevel(firstTile), level);
        EXPECT_EQ(PortalBossLevel(lastTile), level);
        EXPECT_EQ(BossController::GetMonsterHp(level), hp);
        EXPECT_EQ(BossController::GetMonsterAttack(level), attack);
    }
}

}  // namespace
}  // namespace ostrela
