#pragma once

#include <cstdint>

namespace ostrela {

// The frame's time, in seconds. Game time is real time times the scale; at scale 0 it stands still.
struct FrameTime {
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    double elapsed = 0;
    double unscaledElapsed = 0;
    uint64_t frame = 0;
};

namespace Time {

const FrameTime& Current();
inline float Delta() {
    return Current().delta;
}
inline float UnscaledDelta() {
    return Current().unscaledDelta;
}
inline float Scale() {
    return Current().scale;
}
// Takes effect from the next frame on.
void SetScale(float scale);
void SetTargetFrameRate(int framesPerSecond);

}  // namespace Time
}  // namespace ostrela
