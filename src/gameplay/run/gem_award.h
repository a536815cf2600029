#pragma once

// What a kill is worth in a time trial, by how far along the path the hero is.

namespace ostrela {

// An award is this many gems, or one more.
int SmallestGemAward(float distance);
// The chance, in per cent, that an award of blue gems is paid a second time in a gem of any kind.
float ExtraGemChance(float distance, int blueGemLevel);

}  // namespace ostrela
