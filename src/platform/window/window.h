#pragma once

#include <string_view>

#include "platform/render/renderer.h"
#include "platform/window/device.h"
#include "platform/window/gl_window.h"

union SDL_Event;

namespace ostrela {

class Engine;

// The game's window on the desktop: it gives a game its input, runs its frames in real time and shows them.
class Window {
public:
    explicit Window(PixelSize size);

    // On a dense screen there are more of these than the size it was asked for.
    PixelSize pixelSize() const;
    // Until the window is closed or the game quits.
    void Run(Engine& engine);

private:
    void SetIcon() const;
    void Deliver(const SDL_Event& event, Engine& engine);
    void SetPaused(bool isPaused, Engine& engine);
    Vec2 PixelAt(int x, int y) const;

    GlWindow _window;
    Renderer _renderer;
    bool _isPaused = false;
};

// What the operating system says about this machine and its user's language.
DeviceFacts ReadDeviceFacts();

// Shows the message that ends the game in a small window too, for a player who started it from a menu and reads no
// terminal. Without a desktop it returns at once; on one, once the player has closed the window.
void ShowFailure(std::string_view message);

}  // namespace ostrela
