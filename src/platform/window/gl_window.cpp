/*
 * Opens a hidden SDL window with an OpenGL ES 3.0 context, on the desktop or on SDL's offscreen
 * driver. The constructor starts SDL's video, then opens without multisampling to learn from the
 * live context whether a GPU draws it. Only with a GPU does it open again with samples, and once
 * more without them if that fails. Each Open closes what the one before it made, so at most one
 * window and one context are held.
 */
#include "platform/window/gl_window.h"

#include <algorithm>
#include <array>
#include <string_view>

#include <GLES3/gl3.h>
#include <SDL.h>

#include "platform/base/fault.h"

namespace ostrela {
namespace {

constexpr int kSamplesOnGpu = 4;
// Leaves room for the title bar.
constexpr float kShareOfDesktop = 0.92f;

// Scales both sides by one factor, at most 1, so the shape is kept. For 1000 x 2000 on a usable
// area of 2000 x 1000 the factors are 1.84 and 0.46, which gives 460 x 920. The added half turns
// the cut to whole pixels into rounding. Without known bounds the size stays as it was asked for.
PixelSize FittedToDesktop(PixelSize size) {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return size;
    const Vec2 room = Vec2(desktop.w, desktop.h) * kShareOfDesktop / Vec2(size);
    return Vec2(size) * std::min({room.x, room.y, 1.0f}) + 0.5f;
}

// Needs a current context, so it may be asked only after Open has succeeded. The names are those
// of software rasterisers, with which the CPU would have to pay for the extra samples.
bool HasGpu() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return std::ranges::none_of(std::array{"llvmpipe", "softpipe", "SwiftShader"},
                                [name](const char* rasteriser) { return name.find(rasteriser) != name.npos; });
}

void StartVideo(GlWindow::Place place) {
    const bool isOnDesktop = place == GlWindow::Place::Desktop;
    // On the desktop SDL turns SIGINT and SIGTERM into a quit event for the event loop; offscreen
    // the signals keep the effect they had.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, isOnDesktop ? "0" : "1");
    // The older way, GLX, ends the process from inside the library when it cannot make a context.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    // Otherwise the click that gives the window its focus would not arrive as a press.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_VideoInit(isOnDesktop ? nullptr : "offscreen") != 0) throw Fault("there is no display: {}", SDL_GetError());
    // Without a display SDL falls back to drawing nowhere, which would leave a game running that nobody can see.
    const bool isUnseen = std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen";
    // Drawing nowhere is accepted if it was asked for: SDL_GetHint also sees the environment
    // variable SDL_VIDEODRIVER.
    if (isOnDesktop && isUnseen && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        SDL_VideoQuit();
        throw Fault("there is no display to open the game's window on");
    }
}

}  // namespace

GlWindow::GlWindow(Place place, PixelSize size) {
    StartVideo(place);
    bool isOpen = Open(place, size, 0);
    if (isOpen && place == Place::Desktop && HasGpu())
        isOpen = Open(place, size, kSamplesOnGpu) || Open(place, size, 0);
    if (isOpen) return;
    // Made before the clean-up, whose own SDL calls could replace the error text.
    const Fault fault("the game needs OpenGL ES 3.0, which the graphics driver does not give: {}", SDL_GetError());
    Close();
    SDL_VideoQuit();
    throw fault;
}

GlWindow::~GlWindow() {
    Close();
    SDL_VideoQuit();
}

bool GlWindow::Open(Place place, PixelSize size, int samples) {
    Close();
    // The window's pixel format is chosen when the window is created, so the attributes come
    // first, and another number of samples takes a new window.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);

    if (place == Place::Desktop) size = FittedToDesktop(size);
    _window = SDL_CreateWindow("Ostrela", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (_window) _context = SDL_GL_CreateContext(_window);
    return _context != nullptr;
}

void GlWindow::Close() {
    // The context goes before its window. Both pointers are left null, so closing twice, or before
    // anything was opened, does nothing.
    if (_context) SDL_GL_DeleteContext(std::exchange(_context, nullptr));
    if (_window) SDL_DestroyWindow(std::exchange(_window, nullptr));
}

}  // namespace ostrela
