/*
 * Draws the running game through a single Offscreen, which is made on first use and kept, even
 * across Quit.
 */
#include "driver/driver.h"
#include "platform/window/offscreen.h"

namespace ostrela {

Offscreen& Driver::offscreen() {
    engine();
    if (!_offscreen) _offscreen = std::make_unique<Offscreen>();
    return *_offscreen;
}

Bitmap Driver::Picture() {
    return offscreen().TakePicture(Offscreen::Edges::Smooth);
}

DrawStats Driver::Draw() {
    return offscreen().Draw(Offscreen::Edges::Rough);
}

}  // namespace ostrela
