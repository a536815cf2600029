#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "driver/autopilot.h"
#include "driver/driver.h"

namespace ostrela {

// A state of the game that the benchmark measures: how a player gets there, and a little play once there.
struct Stage {
    std::string_view name;
    // From launch, without drawing.
    std::function<void(Driver&, Autopilot&)> reach;
    // A jump, or a second in the lobby; false once the stage is over.
    std::function<bool(Driver&, Autopilot&)> play;
};

std::span<const Stage> Stages();

// A player who is past the tutorial, of the level that opens every mode, with no offers waiting.
void PrepareVeteran(Driver& driver);
// From launch until the lobby shows, with the adventure selected.
void OpenLobby(Driver& driver);

}  // namespace ostrela
