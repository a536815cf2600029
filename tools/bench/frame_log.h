#pragma once

#include <chrono>
#include <vector>

#include "driver/driver.h"

namespace ostrela {

// What a stretch of frames cost, drawn or not.
struct FrameFigures {
    long frames = 0;
    double wallSeconds = 0;
    // Of those, in the game's own frames, without the autopilot's watching between them.
    double gameWallSeconds = 0;
    double gameSeconds = 0;
    // On every thread of the process, the rasteriser's included; other work on the machine hardly changes it.
    double processorSeconds = 0;
    // Each drawn frame from the end of the one before, game and drawing together.
    std::vector<double> frameMs;
    // The slowest frame, and when in the stretch it came.
    double worstMs = 0;
    double worstAtSecond = 0;
    // The frame that kept the main thread busiest, which other work on the machine does not lengthen. A first use
    // (a model loaded, a sprite rasterised, a shader compiled) shows here.
    double worstBusyMs = 0;
    double worstBusyAtSecond = 0;
    double meanTriangles = 0;
    double meanDrawCalls = 0;
    int mostTriangles = 0;
    // Drawn frames that went over the budget in view during a run.
    long framesOverBudget = 0;
    int mostDrawCalls = 0;

    // Each is 0 for a stretch without frames.
    double TimesRealTime() const { return Ratio(gameSeconds, wallSeconds); }
    double GameTimesRealTime() const { return Ratio(gameSeconds, gameWallSeconds); }
    double FramesPerSecond() const { return Ratio(static_cast<double>(frames), wallSeconds); }
    double ShareOverBudget() const { return Ratio(static_cast<double>(framesOverBudget), static_cast<double>(frames)); }
    double ProcessorMsPerFrame() const { return Ratio(processorSeconds * 1000, static_cast<double>(frames)); }
    double Percentile(double fraction) const;

private:
    static double Ratio(double part, double whole) { return whole > 0 ? part / whole : 0; }
};

// What a run may draw in one frame, for a CPU rasteriser to keep up.
inline constexpr DrawStats kBudget{.triangles = 20'000, .drawCalls = 120};

// Draws every so many frames of a driver, and clocks each frame while it is measuring. Drawing every frame is what a
// window does, and drawing none measures the game alone.
class FrameLog {
public:
    explicit FrameLog(Driver& driver);
    ~FrameLog();

    void DrawEvery(int frames) { _drawEvery = frames; }
    void Begin();
    FrameFigures End();
    double gameSeconds() const;

private:
    using Clock = std::chrono::steady_clock;

    void OnFrame();

    Driver& _driver;
    bool _isMeasuring = false;
    int _drawEvery = 0;
    Clock::time_point _start;
    Clock::time_point _lastFrame;
    double _lastBusyMs = 0;
    double _processorSecondsAtStart = 0;
    double _secondsInFramesAtStart = 0;
    long _frame = 0;
    long _drawnFrames = 0;
    long _triangles = 0;
    long _drawCalls = 0;
    FrameFigures _figures;
};

}  // namespace ostrela
