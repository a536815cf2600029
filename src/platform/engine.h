#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/mixer.h"
#include "platform/base/clock.h"
#include "platform/base/math.h"
#include "platform/scene/callback.h"
#include "platform/scene/time.h"
#include "platform/window/device.h"

namespace ostrela {

class HttpClient;
class PhysicsWorld;
class AnimatorRunner;
class PlayerInput;
class RandomSource;
class Resources;
class SceneBuilder;
class SceneTree;
class SequenceRunner;
class SettingsStore;
class TweenRunner;
struct Interface;

// Everything a game is given from outside. With its input, this decides the whole game.
struct EngineConfig {
    std::vector<std::string> assetDirectories;
    std::string dataDirectory;
    std::string version;
    std::map<std::string, std::string, std::less<>> settings;
    PixelSize screenSize{640, 1136};
    DeviceFacts device;
    SoundOutput soundOutput = SoundOutput::Nowhere;
    uint32_t seed = 1;
    // Where a clock that follows the frames starts; without it, the device's clock is used.
    std::optional<Instant> clockStart;
};

// The platform layer of one running game: it owns the systems and runs the frame. There is one at a time, and the
// layer's free functions (Time, Random, Spawn and so on) reach it through Get.
class Engine {
public:
    explicit Engine(EngineConfig config);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Get();

    // Runs one frame that lasts `seconds` of real time, and calls `draw`, if there is one, when it is ready to be seen.
    void RunFrame(float seconds, const std::function<void()>& draw = {});

    // Asks whoever runs the frames to stop.
    void Quit() { _wantsToQuit = true; }
    bool wantsToQuit() const { return _wantsToQuit; }
    int targetFrameRate() const { return _targetFrameRate; }

    EngineConfig& config() { return _config; }
    const FrameTime& time() const { return _time; }
    Clock& clock() { return _clock; }
    RandomSource& random() const { return *_random; }
    // For what only the picture needs.
    RandomSource& pictureRandom() const { return *_pictureRandom; }
    PlayerInput& input() const { return *_input; }
    SettingsStore& store() const { return *_store; }
    HttpClient& http() const { return *_http; }
    Resources& resources() const { return *_resources; }
    PhysicsWorld& physics() const { return *_physics; }
    Mixer& mixer() const { return *_mixer; }
    SceneBuilder& builder() const { return *_builder; }
    SceneTree& tree() const { return *_tree; }
    SequenceRunner& sequences() const { return *_sequences; }
    Interface& interface() const { return *_interface; }
    TweenRunner& tweens() const { return *_tweens; }
    AnimatorRunner& animators() const { return *_animators; }

private:
    friend void CallNextFrame(Callback<> callback);
    friend void Time::SetScale(float scale);
    friend void Time::SetTargetFrameRate(int framesPerSecond);

    // Makes this the engine that Get returns, from before its first system is made until after its last is gone.
    struct Current {
        explicit Current(Engine& engine);
        ~Current();
    };

    void AdvanceTime(float seconds);
    void HandleInput();

    Current _current{*this};
    EngineConfig _config;
    FrameTime _time;
    Clock _clock;
    int _targetFrameRate = 60;
    bool _wantsToQuit = false;
    std::vector<Callback<>> _nextFrameCalls;

    std::unique_ptr<RandomSource> _random;
    std::unique_ptr<RandomSource> _pictureRandom;
    std::unique_ptr<PlayerInput> _input;
    std::unique_ptr<SettingsStore> _store;
    std::unique_ptr<HttpClient> _http;
    std::unique_ptr<Resources> _resources;
    std::unique_ptr<PhysicsWorld> _physics;
    std::unique_ptr<Mixer> _mixer;
    std::unique_ptr<Interface> _interface;
    std::unique_ptr<SceneBuilder> _builder;
    std::unique_ptr<SceneTree> _tree;
    std::unique_ptr<SequenceRunner> _sequences;
    std::unique_ptr<TweenRunner> _tweens;
    std::unique_ptr<AnimatorRunner> _animators;
};

}  // namespace ostrela
