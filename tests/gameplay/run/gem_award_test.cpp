/*
 * Checks gem awards on both sides of their distance steps: 99.99 gives 1 and 100 gives 2, while at
 * 400 the level 4 chance falls from 12 to 2.
 */
#include "gameplay/run/gem_award.h"

#include <gtest/gtest.h>

namespace ostrela {
namespace {

TEST(GemAward, GrowsEveryHundredUnitsUntilFourHundredWhereTheBlueBonusThinsOut) {
    const struct {
        float distance;
        int smallest;
        float chanceAtLevelFour;
    } cases[] = {{0, 1, 12}, {99.99f, 1, 12}, {100, 2, 12}, {399.99f, 4, 12}, {400, 5, 2}, {5000, 5, 2}};
    for (const auto& [distance, smallest, chance] : cases) {
        EXPECT_EQ(SmallestGemAward(distance), smallest) << distance;
        EXPECT_EQ(ExtraGemChance(distance, 4), chance) << distance;
    }
}

}  // namespace
}  // namespace ostrela
