#pragma once

#include <functional>
#include <string>

#include "platform/base/math.h"

namespace ostrela {

class Driver;

// Plays a run as a very steady player would: it watches the arrow, the gauge and the target, and does nothing but
// press and release. It closes a level-up window or a tutorial prompt that is in its way.
//
// Every jump waits for the hero's turn first and for his next turn afterwards, and is false when the run has ended.
class Autopilot {
public:
    // Event takes the event tile of a pair when it is in reach, and is Fatality otherwise. On the boss stage Miss is a
    // sunk floor, and every other aim is the best safe floor.
    enum class Aim { Haymaker, Fatality, Normal, Event, Miss };

    explicit Autopilot(Driver& driver) : _driver(driver) {}

    // Runs frames until the gauge is shown.
    bool WaitForTurn();

    bool Jump(Aim aim = Aim::Fatality, int count = 1);
    // As near to the point as the arrow and the gauge allow.
    bool JumpTo(Vec3 point);
    // Onto that piece of the wheel that stands beside the target: 0 is its centre and 1 to 6 are its sectors.
    bool JumpOntoWheel(int outcome);

    // These return as the hero takes off, for watching what follows.
    bool Launch(Aim aim);
    bool LaunchAt(Vec3 point);

private:
    // Where to land, for a landing so many seconds from now.
    using Target = std::function<Vec3(float secondsAhead)>;

    void Shoot(const Target& target, float tolerance);
    void WaitForLeast(const std::function<float()>& error, float tolerance);

    Driver& _driver;
};

// The scene, the mode and how the hero stands, as a line of JSON.
std::string DescribeState(Driver& driver);

}  // namespace ostrela
