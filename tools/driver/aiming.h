#pragma once

// Where the autopilot wants to land. All of it is read from the running game while the hero waits for input.

#include "driver/autopilot.h"

namespace ostrela {

class TargetTileController;

// The tile that the hero's target stands on, and the event tile beside it; null where there is none.
TargetTileController* TargetTile();
TargetTileController* EventTileBesideTarget();

// Whether the arrow swings far enough and the gauge holds enough, and little enough, to come down there.
bool IsInReach(Vec3 point);
// The charge that comes down at the point, which may be higher or lower than the hero.
float ChargeToReach(Vec3 point);

Vec3 PointFor(Autopilot::Aim aim);

}  // namespace ostrela
