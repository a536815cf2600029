#pragma once

// How monsters grow, on the tiles and in the arena.

namespace ostrela {

inline constexpr int kHighestMonsterLevel = 100;

// The path in stretches of 5, 6, 7... tiles: which of them, from 1, holds the tile.
int StretchOfTile(int tileIndex);
// The hero's level rounded up to a multiple of 5.
int DungeonMonsterLevel(int heroLevel);

// What a level-1 value has grown to.
int GrownHp(int startHp, int level);
int GrownAttack(int startAttack, int level);

}  // namespace ostrela
