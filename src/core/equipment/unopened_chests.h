#pragma once

#include <span>
#include <vector>

#include "core/data/game_types.h"

namespace ostrela {

// A chest that is the player's and has not been opened. A free one is the Small chest that a video paid for, which
// pays from the video's range of gold.
struct UnopenedChest {
    ChestType type = ChestType::Small;
    bool isFree = false;

    bool operator==(const UnopenedChest&) const = default;
};

// The chests that have been earned, won or paid for and not yet opened, kept in the store so that closing the game
// loses none of them. The chest overlay opens them from the hero's list in memory, and each one leaves the store in
// the write that stores what it held; what a game left behind opens in the next lobby. Each of these writes belongs in
// one group with whatever the chests came with. A store that has never held any reads as none.
std::vector<UnopenedChest> ReadUnopenedChests();
// Adds them at the end.
void KeepUnopenedChest(UnopenedChest chest);
void KeepUnopenedChests(std::span<const ChestType> chests);
// Removes one chest of that kind, if there is one.
void ForgetUnopenedChest(UnopenedChest chest);

}  // namespace ostrela
