/*
 * Runs the game on the desktop in real time. Each turn of the loop delivers SDL's waiting events
 * as input, refreshes the engine's screen size, runs one frame with the time that really passed,
 * and sleeps until the next is due. Drawing is handed to the engine as a callback, which skips a
 * hidden or minimised window while the game's frames go on. Mouse positions are turned from SDL's
 * points, counted from the top, into pixels counted from the bottom.
 */
#include "platform/window/window.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include <SDL.h>

#include "platform/engine.h"
#include "platform/scene/input.h"
#include "platform/scene/resources.h"

namespace ostrela {
namespace {

using Stopwatch = std::chrono::steady_clock;

constexpr PixelSize kSmallestWindow{180, 320};
constexpr PixelSize kIconSize{128, 128};

std::optional<Key> KeyOf(const SDL_KeyboardEvent& event) {
    // A key that is held down sends repeats; without this, holding Escape would go back again and
    // again.
    if (event.repeat) return std::nullopt;
    if (event.keysym.sym == SDLK_ESCAPE || event.keysym.sym == SDLK_AC_BACK) return Key::Back;
    if (event.keysym.sym == SDLK_a) return Key::A;
    return std::nullopt;
}

}  // namespace

Window::Window(PixelSize size) : _window(GlWindow::Place::Desktop, size) {
    SDL_SetWindowMinimumSize(_window.handle(), kSmallestWindow.x, kSmallestWindow.y);
    SDL_GL_SetSwapInterval(1);
    // Otherwise an input method may take the keys.
    SDL_StopTextInput();
}

PixelSize Window::pixelSize() const {
    PixelSize size;
    SDL_GL_GetDrawableSize(_window.handle(), &size.x, &size.y);
    // Never below 1 x 1, so that nothing that divides by the screen size meets a zero.
    return {std::max(size.x, 1), std::max(size.y, 1)};
}

void Window::SetIcon() const {
    Bitmap icon = Resources::Load<Texture>("UI/Art/WindowIcon")->Rasterise(kIconSize);
    // The surface borrows the bitmap's pixels without owning them, so the bitmap must outlive it.
    // A row takes four bytes for each pixel.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.size.x, icon.size.y, 32,
                                                              icon.size.x * 4, SDL_PIXELFORMAT_ARGB8888);
    SDL_SetWindowIcon(_window.handle(), surface);
    SDL_FreeSurface(surface);
}

void Window::Run(Engine& engine) {
    SetIcon();
    // The window was created hidden, so it first appears with its icon already set.
    SDL_ShowWindow(_window.handle());
    const auto draw = [this] {
        if (SDL_GetWindowFlags(_window.handle()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) return;
        _renderer.Draw();
        SDL_GL_SwapWindow(_window.handle());
    };

    Stopwatch::time_point lastFrame = Stopwatch::now();
    Stopwatch::time_point due = lastFrame;
    while (!engine.wantsToQuit()) {
        for (SDL_Event event; SDL_PollEvent(&event);) Deliver(event, engine);
        engine.config().screenSize = pixelSize();
        const Stopwatch::time_point now = Stopwatch::now();
        // The exchange yields the start of the previous frame, so the step includes the time spent
        // drawing and sleeping.
        engine.RunFrame(std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count(), draw);

        // At least one frame a second, which also keeps a rate of 0 from dividing by zero.
        const Stopwatch::duration period =
            Stopwatch::duration(std::chrono::seconds(1)) / std::max(engine.targetFrameRate(), 1);
        // Counting from the last due time, not from now, keeps small delays from adding up. At 50
        // frames a second, after a due time of 100 ms, work that ends at 112 ms sleeps until 120.
        // Work that ends at 135 ms moves the due time to 135, so missed frames are dropped and not
        // run in a burst.
        due = std::max(due + period, Stopwatch::now());
        std::this_thread::sleep_until(due);
    }
}

// SDL reports the first finger as the mouse.
void Window::Deliver(const SDL_Event& event, Engine& engine) {
    using Kind = InputEvent::Kind;
    PlayerInput& input = engine.input();
    switch (event.type) {
        case SDL_QUIT: return engine.Quit();
        case SDL_MOUSEMOTION: return input.Post({Kind::Move, PixelAt(event.motion.x, event.motion.y)});
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Other buttons are ignored, both when pressed and when released.
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return input.Post({event.button.state == SDL_PRESSED ? Kind::Press : Kind::Release,
                               PixelAt(event.button.x, event.button.y)});
        case SDL_MOUSEWHEEL:
            return input.Post({Kind::Wheel, PixelAt(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY});
        case SDL_KEYDOWN:
            if (const auto key = KeyOf(event.key)) input.Post({.kind = Kind::KeyDown, .key = *key});
            return;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) SetPaused(true, engine);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) SetPaused(false, engine);
            return;
        default: return;
    }
}

// A new window gains the focus without having lost it, which is no resumption.
void Window::SetPaused(bool isPaused, Engine& engine) {
    if (std::exchange(_isPaused, isPaused) == isPaused) return;
    // Reached only when the state changes, so Pause and Resume alternate, beginning with Pause.
    engine.input().Post({isPaused ? InputEvent::Kind::Pause : InputEvent::Kind::Resume});
}

Vec2 Window::PixelAt(int x, int y) const {
    PixelSize points;
    SDL_GetWindowSize(_window.handle(), &points.x, &points.y);
    // Takes the middle of the point, flips it and scales it to pixels. In a window of 400 x 300
    // points with 800 x 600 pixels, the top left point (0, 0) becomes (0.5, 299.5) and then (1,
    // 599).
    return (Vec2(x, points.y - 1 - y) + 0.5f) * Vec2(pixelSize()) / Vec2(points);
}

}  // namespace ostrela
