/*
 * Owns the game and advances it one fixed-length frame at a time. engine() creates the game on
 * first need, and Wait and WaitFor are loops over Step, so game time passes only through Step.
 * Options, clock and stored values live in the driver until then, and survive Quit for the next
 * start.
 */
#include "driver/driver.h"

#include <chrono>
#include <cmath>
#include <utility>

#include "app/game.h"
#include "platform/base/fault.h"
#include "platform/net/http.h"
#include "platform/scene/scenes.h"
#include "platform/storage/settings_store.h"
#include "platform/window/offscreen.h"

namespace ostrela {

Driver::Driver(LaunchOptions options) : _options(std::move(options)) {
    if (_options.engine.dataDirectory.empty()) _options.engine.dataDirectory = _scratch.emplace().path();
    SetClock("2026-03-18 09:00:00");
}

// Defined here, where the types behind the unique_ptr members are complete. Members go in reverse
// order, so the scratch directory outlasts the game that uses it.
Driver::~Driver() = default;

void Driver::SetClock(std::string_view dateTime) {
    const std::optional<Instant> instant = ParseDateTime(dateTime);
    if (!instant) throw Fault("expected a time as YYYY-MM-DD HH:MM:SS, found \"{}\"", dateTime);
    _options.engine.clockStart = instant;
    // A running game is moved by the difference, which is negative for an earlier time.
    if (_game) engine().clock().Advance(*instant - LocalNow());
}

SettingsStore& Driver::store() {
    if (_game) return engine().store();
    if (!_storeBeforeStart) _storeBeforeStart = std::make_unique<SettingsStore>(_options.engine.dataDirectory);
    return *_storeBeforeStart;
}

Engine& Driver::engine() {
    if (!_game) {
        // The early store is closed before the game opens the same directory, so a reference from
        // store() must not be kept across the start.
        _storeBeforeStart.reset();
        _game = std::make_unique<Game>(_options);
    }
    return _game->engine();
}

void Driver::StartGame() {
    WaitFor("the game scene", [] { return Scenes::Current() == "GameScene"; });
}

void Driver::Quit() {
    if (_game) _options.engine.clockStart = LocalNow();
    _game.reset();
}

void Driver::Step() {
    engine().http().KeepPace(_frameSeconds);
    const auto start = std::chrono::steady_clock::now();
    engine().RunFrame(_frameSeconds, _eachFrame);
    _secondsInFrames += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Driver::Wait(float seconds) {
    engine();
    // At 60 frames a second 0.5 s is 30 frames; less than half a frame rounds to none.
    for (long frames = std::lround(seconds / _frameSeconds); frames > 0; --frames) Step();
}

void Driver::WaitFor(std::string_view what, const std::function<bool()>& holds, float patience) {
    engine();
    // The condition is tested before the first frame and once more after the last: 60 s at 60
    // frames a second allows 3600 frames.
    for (long frames = std::lround(patience / _frameSeconds); !holds(); --frames) {
        if (frames <= 0) throw Fault("waited {} s in vain for {}", patience, what);
        Step();
    }
}

}  // namespace ostrela
