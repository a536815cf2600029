/*
 * Turns the symbols on the line into a prize, scaling the payout by the event's factor.
 */
#include "lobby/time_trial/slot_prize.h"

#include <algorithm>

namespace ostrela {

int SlotPayout(int symbol, int matchCount) {
    const int tickets = matchCount == kReelCount ? 10 : 3;
    const int gems = matchCount == kReelCount ? 100 : 30;
    return symbol == kTicketSymbol ? tickets : gems;
}

std::optional<SlotPrize> PrizeFor(const SlotLine& line, int eventMultiply) {
    for (const int symbol : line) {
        // Among three reels at most one symbol can repeat, so the first match found is the only
        // one.
        const auto matchCount = static_cast<int>(std::ranges::count(line, symbol));
        if (matchCount > 1) return SlotPrize{symbol, SlotPayout(symbol, matchCount) * eventMultiply};
    }
    return std::nullopt;
}

}  // namespace ostrela
