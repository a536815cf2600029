#pragma once

#include "platform/render/bitmap.h"
#include "platform/render/renderer.h"
#include "platform/window/gl_window.h"

namespace ostrela {

// Draws the running game without a display.
class Offscreen {
public:
    // Rough edges are what a window without a GPU has, and are much faster to draw.
    enum class Edges { Rough, Smooth };

    Offscreen();

    // Returns when the last pixel is done.
    DrawStats Draw(Edges edges);
    Bitmap TakePicture(Edges edges);

private:
    // Somewhere to draw. The context frees it when it goes.
    struct Target {
        uint32_t framebuffer = 0;
        uint32_t color = 0;
        uint32_t depth = 0;
        PixelSize size{0};

        void Bind(PixelSize wantedSize, int samples);
    };

    GlWindow _window;
    Renderer _renderer;
    Target _plain;
    Target _multisampled;
};

}  // namespace ostrela
