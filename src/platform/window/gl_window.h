#pragma once

#include "platform/base/math.h"

struct SDL_Window;

namespace ostrela {

// An SDL window whose OpenGL ES 3.0 context is current. There is one at a time. Where none can be had, making one is a
// Fault that says why.
class GlWindow {
public:
    enum class Place { Desktop, Nowhere };

    // On the desktop it is made smaller if it would not fit, and has smooth edges if there is a GPU to afford them.
    GlWindow(Place place, PixelSize size);
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    SDL_Window* handle() const { return _window; }

private:
    bool Open(Place place, PixelSize size, int samples);
    void Close();

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
};

}  // namespace ostrela
