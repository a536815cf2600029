#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/settings.h"
#include "driver/temporary_directory.h"
#include "platform/render/bitmap.h"
#include "platform/render/draw_stats.h"

namespace ostrela {

class Game;
class Node;
class Offscreen;
class SettingsStore;
struct InputEvent;

// Runs the real game without a window, frame by frame, and acts on it only as a player could. The game starts with the
// first operation that needs it, so options and stored values can be prepared until then. What fails throws a Fault.
class Driver {
public:
    static constexpr float kPatienceSeconds = 60;

    // The given options, with a clock that starts on a Wednesday morning. Without a data directory among them the game
    // gets a fresh one, which is removed with the driver; one that is named is never made or removed here, so that a
    // driver killed on it leaves nothing behind.
    explicit Driver(LaunchOptions options = {});
    virtual ~Driver();

    LaunchOptions& options() { return _options; }
    void SetClock(std::string_view dateTime);
    void SetFrameRate(float framesPerSecond) { _frameSeconds = 1 / framesPerSecond; }
    // The player's stored values, whether or not the game is running.
    SettingsStore& store();

    // Starts the game if it is not running.
    Engine& engine();
    // Starts the game as a player would, and returns once the start-up scene has given way to "GameScene".
    void StartGame();
    // Ends the game as closing its window would. The next start finds the same data, and the clock where it stopped.
    void Quit();

    void Step();
    // Runs in every frame at the point where a window draws, after the frame's work and before a scene switch.
    void EachFrame(std::function<void()> call) { _eachFrame = std::move(call); }
    // The wall time spent inside the game's frames, without the driver's own work between them.
    double secondsInFrames() const { return _secondsInFrames; }
    void Wait(float seconds);
    // Runs frames until the condition holds; `what` names it if it never does.
    void WaitFor(std::string_view what, const std::function<bool()>& holds, float patience = kPatienceSeconds);

    // Targets are written as driver/target.h says. Until waits for one to be shown; the others fail without it.
    void Until(std::string_view target);
    Node& Find(std::string_view target);
    bool IsShown(std::string_view target);
    bool IsInteractable(std::string_view target);
    // Its own text or else the first one below it.
    std::string TextOf(std::string_view target);
    // The three as a line of JSON.
    std::string Show(std::string_view target);
    Vec2 CentreOf(std::string_view target);

    // What a player does. Each event takes one frame. Pressing a target fails when something else would be hit.
    void Tap(std::string_view target);
    // Whether a tap on the target would reach it now and find it interactable.
    bool CanTap(std::string_view target);
    void Press(std::string_view target);
    void Press(Vec2 pixel);
    void MoveTo(Vec2 pixel);
    void Release();
    void Drag(Vec2 from, Vec2 to, float seconds = 0.25f);
    void Back();
    void Pause();
    void Resume();
    void Send(const InputEvent& event);

    // Both draw the game as it stands, and the first to be called starts the graphics driver. The picture has smooth
    // edges; Draw does what a window without a GPU does in each frame.
    Bitmap Picture();
    DrawStats Draw();

    // Runs the lines of a script. What they print goes to `print`; a failure's message begins with the line's number.
    void Run(std::string_view script, const std::function<void(const std::string&)>& print = {});

private:
    Offscreen& offscreen();

    std::optional<TemporaryDirectory> _scratch;
    LaunchOptions _options;
    float _frameSeconds = 1.0f / 60;
    std::function<void()> _eachFrame;
    double _secondsInFrames = 0;
    std::unique_ptr<SettingsStore> _storeBeforeStart;
    std::unique_ptr<Game> _game;
    std::unique_ptr<Offscreen> _offscreen;
};

}  // namespace ostrela
