/*
 * Checks that integer draws cover their range evenly, lower bound included and upper bound
 * excluded.
 */
#include "platform/base/random.h"

#include <map>

#include <gtest/gtest.h>

namespace ostrela {
namespace {

TEST(RandomSource, AnIntegerDrawNeverReachesItsUpperBound) {
    RandomSource random(3);
    std::map<int, int> counts;
    for (int draw = 0; draw < 3000; ++draw) ++counts[random.Int(-1, 2)];
    ASSERT_EQ(counts.size(), 3u);
    EXPECT_EQ(counts.begin()->first, -1);
    EXPECT_EQ(counts.rbegin()->first, 1);
    // Three values share 3000 draws, so each is expected about 1000 times.
    for (const auto& [value, count] : counts) EXPECT_GT(count, 900) << value;

    // An empty or reversed range yields its lower bound.
    EXPECT_EQ(random.Int(5, 5), 5);
    EXPECT_EQ(random.Int(5, 4), 5);
}

}  // namespace
}  // namespace ostrela
