#include "gameplay/monsters/monster_rules.h"

#include <cstdint>

#include "core/constants.h"

namespace ostrela {
namespace {

// Step by step in single precision, which gives other whole numbers than a power would.
int Grown(int start, float rate, int level) {
    auto value = static_cast<float>(start);
    for (int step = 1; step < level; ++step) value *= rate;
    return static_cast<int>(value);
}

}  // namespace

// The stretches up to k hold k(k + 9) / 2 tiles, which outgrows an int long before k does.
int StretchOfTile(int tileIndex) {
    int64_t stretch = 1;
    while (stretch * (stretch + 9) / 2 < tileIndex) ++stretch;
    return static_cast<int>(stretch);
}

int DungeonMonsterLevel(int heroLevel) {
    return (heroLevel - 1) / 5 * 5 + 5;
}

int GrownHp(int startHp, int level) {
    return Grown(startHp, Constants::_monsterHpGrowthRate, level);
}

int GrownAttack(int startAttack, int level) {
    return Grown(startAttack, Constants::_monsterApGrowthRate, level);
}

}  // namespace ostrela
