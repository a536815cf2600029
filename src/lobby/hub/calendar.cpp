/*
 * Works out from the time passed in, without keeping any state, whether the dungeon is open and
 * which time-trial event is on.
 */
#include "lobby/hub/calendar.h"

namespace ostrela {
namespace {

constexpr int kEventLength = 30 * kMinute;

bool IsInEventFrom(int hour, Instant now) {
    const Instant start = StartOfDay(now) + hour * kHour;
    return start < now && now < start + kEventLength;
}

}  // namespace

DungeonOpenState DungeonStateAt(Instant now) {
    // The single comparison relies on Weekday placing Saturday and Sunday after the other days.
    return WeekdayOf(now) >= Weekday::Saturday ? DungeonOpenState::DungeonOpen : DungeonOpenState::DungeonClose;
}

TimeTrialEventState TimeTrialEventAt(Instant now) {
    if (IsInEventFrom(12, now)) return TimeTrialEventState::Event_12;
    if (IsInEventFrom(22, now)) return TimeTrialEventState::Event_22;
    return TimeTrialEventState::Event_None;
}

}  // namespace ostrela
