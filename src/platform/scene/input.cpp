/*
 * Holds the player's events steady for a whole frame: BeginFrame swaps in what was posted since
 * the last call, and the queries read only that batch.
 */
#include "platform/scene/input.h"

#include <algorithm>
#include <utility>

namespace ostrela {

using enum InputEvent::Kind;

void PlayerInput::BeginFrame() {
    _events = std::exchange(_queued, {});
    for (const InputEvent& event : _events) {
        // Other kinds may carry just the default position, which would throw the pointer to the
        // corner.
        if (event.kind == Press || event.kind == Move || event.kind == Release) _pointer = event.position;
    }
}

bool PlayerInput::WasReleased() const {
    return std::ranges::count(_events, Release, &InputEvent::kind) > 0;
}

bool PlayerInput::WentDown(Key key) const {
    return std::ranges::any_of(_events,
                               [key](const InputEvent& event) { return event.kind == KeyDown && event.key == key; });
}

}  // namespace ostrela
