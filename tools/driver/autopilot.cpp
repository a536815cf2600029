/*
 * Plays jumps by watching the game's own arrow and gauge and pressing at the right frame. The
 * jumping methods all come down to Shoot, which waits for the arrow to point the right way,
 * presses, waits for the gauge to fill far enough and releases. WaitForTurn brackets each jump,
 * because the target and the hero's position can be read for aiming only while he waits for input.
 * Waiting is done by running frames of the driver, so a wait that never succeeds ends in a Fault.
 */
#include "driver/autopilot.h"

#include <cmath>

#include <glm/common.hpp>

#include "driver/aiming.h"
#include "driver/driver.h"
#include "gameplay/hero/player_collision_controller.h"
#include "gameplay/hero/player_controller.h"
#include "gameplay/path/target_tile_controller.h"
#include "gameplay/run/game_manager.h"
#include "platform/animation/animator.h"
#include "platform/base/enum_names.h"
#include "platform/base/fault.h"
#include "platform/render/screen.h"
#include "platform/scene/scenes.h"
#include "platform/scene/time.h"
#include "platform/ui/image.h"

namespace ostrela {
namespace {

using State = PlayerController::PlayerState;

// In world units. It grows while no frame offers as much, which happens when the gauge is fast.
constexpr float kFineAim = 0.1f;
constexpr float kSecondsToDoubleTolerance = 2;
// A turning wheel does not wait for a second pass.
constexpr float kFirstPassAim = 0.5f;

constexpr std::string_view kPrompts[] = {"LevelUpUIController._getRewardButton", "PlayUIController._attackTutorialUI"};

bool HasRunEnded() {
    return !PlayerController::_sharedInstance || Hero().isRunOver();
}

bool IsHeroReady() {
    return Hero()._playerState == State::WaitInput && Hero()._jumpingGaugeUI->isShown();
}

Node& Arrow() {
    return Hero()._jumpingGaugeBackgroundImage->node();
}

float FlightSeconds(float charge) {
    // The time to rise and fall back to the height of the take-off: an upward speed of 5 under a
    // gravity of 10 gives 1 s.
    return 2 * LaunchVelocity(kForward, Clamp01(charge)).y / kGravity;
}

// Positive for a turn to the right.
float DegreesAboutUp(Vec3 from, Vec3 to) {
    // The y of the cross product depends only on x and z, so the sign needs no flattened vectors.
    return std::copysign(AngleBetween(WithY(from, 0), WithY(to, 0)), glm::cross(from, to).y);
}

}  // namespace

bool Autopilot::WaitForTurn() {
    _driver.WaitFor("the game scene", [] { return PlayerController::_sharedInstance.get() != nullptr; });
    _driver.WaitFor("the hero's turn", [this] {
        // This comes before the prompts, so a hero who is already ready costs no frame and callers
        // may wait twice in a row.
        if (HasRunEnded() || IsHeroReady()) return true;
        for (const std::string_view prompt : kPrompts) {
            // The tap runs frames of its own inside the condition, and WaitFor does not count them
            // against its patience.
            if (_driver.IsShown(prompt) && _driver.IsInteractable(prompt)) _driver.Tap(prompt);
        }
        return false;
    });
    return !HasRunEnded();
}

bool Autopilot::Jump(Aim aim, int count) {
    for (int jump = 0; jump < count; ++jump) {
        // Launch waits for the turn itself, so the wait after the loop is needed only for the last
        // jump. A count of 0 just waits.
        if (!Launch(aim)) return false;
    }
    return WaitForTurn();
}

bool Autopilot::JumpTo(Vec3 point) {
    return LaunchAt(point) && WaitForTurn();
}

bool Autopilot::JumpOntoWheel(int outcome) {
    if (!WaitForTurn()) return false;
    const TargetTileController* tile = EventTileBesideTarget();
    if (!tile || tile->_tileType != TargetTileController::TileType::WheelOfFortune) {
        throw Fault("no wheel stands beside the target");
    }
    const Vec3 centre = WithY(tile->node().position(), 0);
    if (outcome == 0) return JumpTo(centre);

    // The layout is read anew at each call, so the spoke is where the wheel has turned it by the
    // current frame.
    const auto spoke = [&] { return WithY(LayoutOfWheel(tile->node()).sectors.at(outcome - 1) - centre, 0); };
    const Vec3 before = spoke();
    _driver.Wait(0.25f);
    // A turn of 10 degrees in the quarter second gives 40 degrees a second. The interval is short
    // because a turn beyond 180 degrees would be read as one the other way.
    const float degreesPerSecond = DegreesAboutUp(before, spoke()) / 0.25f;
    Shoot([&](float seconds) { return centre + AxisAngle(kUp, degreesPerSecond * seconds) * spoke(); }, kFirstPassAim);
    return WaitForTurn();
}

bool Autopilot::Launch(Aim aim) {
    // The point is chosen only after the wait, from where the hero then stands.
    return WaitForTurn() && LaunchAt(PointFor(aim));
}

bool Autopilot::LaunchAt(Vec3 point) {
    if (!WaitForTurn()) return false;
    Shoot([point](float) { return point; }, kFineAim);
    return true;
}

void Autopilot::Shoot(const Target& target, float tolerance) {
    // A moving target is led by the time that the charge and the flight will take, which in turn depends on the lead.
    const auto landing = [&](float secondsPerCharge) {
        Vec3 point = target(0);
        // Each pass feeds the last estimate back in, bringing charge, flight time and lead into
        // agreement. A fixed target gives the same point in every pass.
        for (int pass = 0; pass < 3; ++pass) {
            const float charge = ChargeToReach(point);
            point = target(charge * secondsPerCharge + FlightSeconds(charge));
        }
        return point;
    };
    const float gaugeSpeed = Arrow().Get<Animator>().Speed("GaugeIdleAnimation");
    const auto sidewaysError = [&] {
        // The charge is still to come here, so its time is part of the lead. In lengthError it is
        // 0, because letting go launches at once and only the flight remains.
        const Vec3 way = landing(gaugeSpeed > 0 ? 1 / gaugeSpeed : 0) - Hero().node().position();
        // Angle times distance turns the error into world units, the unit of the tolerance: 1
        // degree at 10 units is about 0.17.
        return DegreesAboutUp(Arrow().up(), way) * kRadiansPerDegree * glm::length(way);
    };
    const auto lengthError = [&] {
        return (Hero()._jumpingGaugeFillImage->fillAmount() - Clamp01(ChargeToReach(landing(0)))) * kChargedJump;
    };

    WaitForLeast(sidewaysError, tolerance);
    const PixelRect picture = Screen::Picture();
    _driver.Press(Vec2(picture.origin + picture.size / 2));
    // A press on a bare pixel is not checked for what it hits, so the hero's state after its frame
    // is the proof that it arrived.
    if (Hero()._playerState != State::SetGauge) throw Fault("the press did not reach the hero");
    WaitForLeast(lengthError, tolerance);
    _driver.Release();
}

// Runs frames until the error is small enough and the next frame, going by the last two, would not make it smaller.
void Autopilot::WaitForLeast(const std::function<float()>& error, float tolerance) {
    float previous = error();
    // Without this frame both samples would be equal, the forecast would equal the present error
    // and the first try could pass too soon.
    _driver.Step();
    _driver.WaitFor("a good aim", [&] {
        const float now = error();
        // Going from 0.15 to 0.09 forecasts 0.03, so it waits; going from 0.3 to 0.08 forecasts
        // -0.14, so it stops now.
        const float next = 2 * now - std::exchange(previous, now);
        // A tolerance of 0.1 is 0.2 after 2 s and 0.4 after 4 s. It is this call's own copy, so
        // the next wait starts fine again.
        tolerance *= std::exp2(Time::UnscaledDelta() / kSecondsToDoubleTolerance);
        return std::abs(now) <= tolerance && std::abs(now) <= std::abs(next);
    });
}

std::string DescribeState(Driver& driver) {
    driver.engine();
    if (!PlayerController::_sharedInstance) return fmt::format(R"({{"scene":"{}"}})", Scenes::Current());

    const PlayerController& hero = Hero();
    // To the hundredth, and never "-0".
    const Vec3 at = glm::round(hero.node().position() * 100.0f) / 100.0f + kZero;
    return fmt::format(R"({{"scene":"{}","mode":"{}","hero":"{}","position":[{},{},{}],"hp":{},"tile":{},"boss":{}}})",
                       Scenes::Current(), EnumName(CurrentRun()._gameMode), EnumName(hero._playerState), at.x, at.y,
                       at.z, hero._playerHp, hero._currTileIndex, CurrentRun()._isBossStage);
}

}  // namespace ostrela
