#pragma once

#include <vector>

#include "platform/base/math.h"

namespace ostrela {

enum class Key { Back, A };

// One thing the player did. A finger and the mouse are one pointer, whose position is in pixels from the window's
// bottom left corner.
struct InputEvent {
    enum class Kind { Press, Move, Release, Wheel, KeyDown, Pause, Resume };

    Kind kind = Kind::Move;
    Vec2 position{0};
    float wheelSteps = 0;
    Key key = Key::Back;
};

// What the player did since the last frame.
class PlayerInput {
public:
    // Queues an event for the next frame.
    void Post(const InputEvent& event) { _queued.push_back(event); }
    void BeginFrame();

    const std::vector<InputEvent>& events() const { return _events; }
    Vec2 pointer() const { return _pointer; }
    bool WasReleased() const;
    bool WentDown(Key key) const;

private:
    std::vector<InputEvent> _queued;
    std::vector<InputEvent> _events;
    Vec2 _pointer{0};
};

PlayerInput& Input();

}  // namespace ostrela
