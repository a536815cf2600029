#include "gameplay/monsters/monster_rules.h"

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

int StretchOfTile(int tileIndex) {
    int stretch = 1;
    while (stretch * (stretch + 9) / 2 < tileIndex) ++stretch;
    return stretch;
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
