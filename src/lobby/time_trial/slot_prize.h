#pragma once

#include <array>
#include <optional>

#include "core/data/game_types.h"

namespace ostrela {

inline constexpr int kReelCount = 3;

// A reel's symbols are the five gems and then these two.
inline constexpr int kAllGemsSymbol = kGemCount;
inline constexpr int kTicketSymbol = kGemCount + 1;
inline constexpr int kSymbolCount = kGemCount + 2;

// The symbols that stand on the line, from left to right.
using SlotLine = std::array<int, kReelCount>;

// So many tickets, or so many of each gem that the symbol shows.
struct SlotPrize {
    int symbol = 0;
    int amount = 0;

    bool operator==(const SlotPrize&) const = default;
};

// For two or three of a kind, outside an event.
int SlotPayout(int symbol, int matchCount);
// Nothing for three different symbols.
std::optional<SlotPrize> PrizeFor(const SlotLine& line, int eventMultiply);

}  // namespace ostrela
