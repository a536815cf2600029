/*
 * Owns the systems of the running game and steps them in a fixed order, once a frame. A
 * process-wide pointer leads to the one current engine; a Current object sets it and clears it
 * again. The free functions at the end reach their system through that pointer, so they throw a
 * Fault while no game is current. Time and input come first in a frame, scene and animation work
 * follows, and drawing comes near the end.
 */
#include "platform/engine.h"

#include <algorithm>

#include "platform/animation/animator.h"
#include "platform/base/random.h"
#include "platform/base/setting.h"
#include "platform/components.h"
#include "platform/net/http.h"
#include "platform/physics/physics_world.h"
#include "platform/scene/input.h"
#include "platform/scene/resources.h"
#include "platform/scene/scene_builder.h"
#include "platform/scene/scene_tree.h"
#include "platform/scene/sequence_runner.h"
#include "platform/scene/tween_runner.h"
#include "platform/storage/settings_store.h"
#include "platform/ui/interface.h"

namespace ostrela {
namespace {

// After a longer stall the game slows down rather than leaps ahead.
constexpr float kLongestFrame = 0.1f;

Engine* currentEngine = nullptr;

}  // namespace

Engine::Current::Current(Engine& engine) {
    // Throwing from the constructor means this object's destructor never runs, so the pointer to
    // the first engine stays set.
    if (currentEngine) throw Fault("only one game can run in a process at a time");
    currentEngine = &engine;
}

Engine::Current::~Current() {
    currentEngine = nullptr;
}

Engine& Engine::Get() {
    if (!currentEngine) throw Fault("no game is running");
    return *currentEngine;
}

Engine::Engine(EngineConfig config) : _config(std::move(config)), _clock(_config.clockStart) {
    _random = std::make_unique<RandomSource>(_config.seed);
    // Flipping every bit of the seed gives the picture a different stream that is still fixed by
    // the same seed.
    _pictureRandom = std::make_unique<RandomSource>(~_config.seed);
    _input = std::make_unique<PlayerInput>();
    _store = std::make_unique<SettingsStore>(_config.dataDirectory);
    _http = std::make_unique<HttpClient>();
    _resources = std::make_unique<Resources>(_config.assetDirectories);
    _physics = std::make_unique<PhysicsWorld>();
    _mixer = std::make_unique<Mixer>(_config.soundOutput);
    _interface = std::make_unique<Interface>();
    _builder = std::make_unique<SceneBuilder>();
    _tree = std::make_unique<SceneTree>();
    _sequences = std::make_unique<SequenceRunner>();
    _tweens = std::make_unique<TweenRunner>();
    _animators = std::make_unique<AnimatorRunner>();
    RegisterPlatformComponents(_builder->registry());
}

Engine::~Engine() {
    // This runs before the members are destroyed, so the mixer and the other systems still exist
    // while components go down.
    _tree->DestroyEverything();
}

void Engine::RunFrame(float seconds, const std::function<void()>& draw) {
    AdvanceTime(seconds);
    HandleInput();
    _http->Poll();
    // The list is moved out first. A callback that queues another call adds it to the emptied
    // list, so that call waits for the next frame and does not disturb this loop.
    for (const Callback<>& call : std::exchange(_nextFrameCalls, {})) call();
    _tree->StartPending();
    _physics->Advance(_time.delta);
    _tree->RunFrame();
    _sequences->Advance();
    _tweens->Advance(_time.delta);
    _animators->Advance();
    _tree->RunAfterFrame();
    _tree->DestroyDoomed();
    _interface->atlas.Tidy();
    _mixer->Advance(_time.unscaledDelta);
    // An empty function runs the frame without a picture.
    if (draw) draw();
    // Comes after drawing, so a switch made here first shows in the next frame.
    _builder->SwitchIfDue();
}

void Engine::AdvanceTime(float seconds) {
    // The clock receives the whole step, while game time is capped and then scaled. After a stall
    // of 0.5 seconds at scale 2, a clock that follows the frames moves 0.5, unscaledDelta is 0.1
    // and delta is 0.2.
    _clock.Advance(static_cast<double>(seconds));
    ++_time.frame;
    _time.unscaledDelta = std::min(seconds, kLongestFrame);
    _time.delta = _time.unscaledDelta * _time.scale;
    _time.unscaledElapsed += static_cast<double>(_time.unscaledDelta);
    _time.elapsed += static_cast<double>(_time.delta);
}

void Engine::HandleInput() {
    _input->BeginFrame();
    for (const InputEvent& event : _input->events()) {
        _interface->pointer.Handle(event);
        if (event.kind == InputEvent::Kind::Pause) _tree->NotifyPause(true);
        if (event.kind == InputEvent::Kind::Resume) _tree->NotifyPause(false);
    }
}

// The short ways to the running game's systems.

const FrameTime& Time::Current() {
    return Engine::Get().time();
}

void Time::SetScale(float scale) {
    // Felt from the next frame on, since this frame's delta is already worked out.
    Engine::Get()._time.scale = scale;
}

void Time::SetTargetFrameRate(int framesPerSecond) {
    Engine::Get()._targetFrameRate = framesPerSecond;
}

void CallNextFrame(Callback<> callback) {
    Engine::Get()._nextFrameCalls.push_back(std::move(callback));
}

Instant LocalNow() {
    return Engine::Get().clock().Now();
}

Instant UtcNow() {
    return Engine::Get().clock().UtcNow();
}

RandomSource& Random() {
    return Engine::Get().random();
}

PlayerInput& Input() {
    return Engine::Get().input();
}

SettingsStore& Store() {
    return Engine::Get().store();
}

const std::string& Setting(std::string_view name) {
    const auto& settings = Engine::Get().config().settings;
    const auto found = settings.find(name);
    if (found == settings.end()) throw Fault("there is no setting named {}", name);
    return found->second;
}

}  // namespace ostrela
