#pragma once

// The events that come round by the device's local clock.

#include "platform/base/clock.h"

namespace ostrela {

enum class DungeonOpenState { DungeonClose, DungeonOpen };
enum class TimeTrialEventState { Event_None, Event_12, Event_22 };

// The dungeon opens on Saturdays and Sundays.
DungeonOpenState DungeonStateAt(Instant now);
// The time trial pays double for half an hour from 12:00 and from 22:00. Neither end belongs to the window.
TimeTrialEventState TimeTrialEventAt(Instant now);

}  // namespace ostrela
