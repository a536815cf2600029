/*
 * Hooks into the driver's frame callback to draw some of the frames and add up what they cost.
 * Begin resets the counts and notes the starting clocks, OnFrame adds one frame at a time, and End
 * turns the sums into figures and hands them over. Drawing goes on outside a measurement too, but
 * is not counted then. Begin and the callback must run on the same thread, because the busy time
 * comes from the calling thread's own clock.
 */
#include "bench/frame_log.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <utility>

namespace ostrela {
namespace {

constexpr double kFrameSeconds = 1.0 / 60;

double MainThreadBusyMs() {
    timespec busy{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &busy);
    return static_cast<double>(busy.tv_sec) * 1000 + static_cast<double>(busy.tv_nsec) / 1e6;
}

double ProcessorSeconds() {
    timespec used{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
}

double MillisecondsBetween(std::chrono::steady_clock::time_point from, std::chrono::steady_clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

}  // namespace

double FrameFigures::Percentile(double fraction) const {
    if (frameMs.empty()) return 0;
    std::vector<double> sorted = frameMs;
    std::ranges::sort(sorted);
    // The nearest rank, counted from 1: half of 5 frames is 2.5, so rank 3, at index 2. The clamp
    // makes a fraction of 0 give the fastest frame.
    const auto rank = static_cast<size_t>(std::ceil(fraction * static_cast<double>(sorted.size())));
    return sorted[std::clamp<size_t>(rank, 1, sorted.size()) - 1];
}

FrameLog::FrameLog(Driver& driver) : _driver(driver) {
    _driver.EachFrame([this] { OnFrame(); });
}

FrameLog::~FrameLog() {
    // The callback holds this object's address, so it must not outlive it.
    _driver.EachFrame({});
}

void FrameLog::Begin() {
    _isMeasuring = true;
    _figures = {};
    _triangles = _drawCalls = _drawnFrames = 0;
    _start = _lastFrame = Clock::now();
    _lastBusyMs = MainThreadBusyMs();
    _processorSecondsAtStart = ProcessorSeconds();
    _secondsInFramesAtStart = _driver.secondsInFrames();
    // Makes the first frame of the stretch a drawn one, unless drawing is off.
    _frame = 0;
}

double FrameLog::gameSeconds() const {
    // Counts frames, not time: 90 frames are 1.5 seconds however long they took.
    return static_cast<double>(_figures.frames) * kFrameSeconds;
}

FrameFigures FrameLog::End() {
    _isMeasuring = false;
    // Up to the last frame's end, so a pause before this call does not count. The processor time
    // below does run up to the call.
    _figures.wallSeconds = std::chrono::duration<double>(_lastFrame - _start).count();
    _figures.gameSeconds = gameSeconds();
    _figures.processorSeconds = ProcessorSeconds() - _processorSecondsAtStart;
    _figures.gameWallSeconds = _driver.secondsInFrames() - _secondsInFramesAtStart;
    if (_drawnFrames > 0) {
        _figures.meanTriangles = static_cast<double>(_triangles) / static_cast<double>(_drawnFrames);
        _figures.meanDrawCalls = static_cast<double>(_drawCalls) / static_cast<double>(_drawnFrames);
    }
    return std::exchange(_figures, {});
}

void FrameLog::OnFrame() {
    // With 30, frames 0, 30 and 60 are drawn. At 0 the count stands still.
    const bool isDrawn = _drawEvery > 0 && _frame++ % _drawEvery == 0;
    const DrawStats stats = isDrawn ? _driver.Draw() : DrawStats{};
    if (!_isMeasuring) return;
    if (isDrawn) {
        ++_drawnFrames;
        _triangles += stats.triangles;
        _drawCalls += stats.drawCalls;
        _figures.mostTriangles = std::max(_figures.mostTriangles, stats.triangles);
        if (stats.triangles > kBudget.triangles || stats.drawCalls > kBudget.drawCalls) ++_figures.framesOverBudget;
        _figures.mostDrawCalls = std::max(_figures.mostDrawCalls, stats.drawCalls);
    }
    // Read after drawing, so that the drawing belongs to this frame's time.
    const Clock::time_point now = Clock::now();
    const double milliseconds = MillisecondsBetween(std::exchange(_lastFrame, now), now);
    const double busyMs = MainThreadBusyMs();
    if (busyMs - _lastBusyMs > _figures.worstBusyMs) {
        _figures.worstBusyMs = busyMs - _lastBusyMs;
        // The frame is not yet counted, so this is when it began: the 61st gives 1.0.
        _figures.worstBusyAtSecond = gameSeconds();
    }
    _lastBusyMs = busyMs;
    if (milliseconds > _figures.worstMs) {
        _figures.worstMs = milliseconds;
        _figures.worstAtSecond = gameSeconds();
    }
    // Only drawn frames are ranked, and a long undrawn stretch would otherwise fill the heap that is being measured.
    if (isDrawn) _figures.frameMs.push_back(milliseconds);
    ++_figures.frames;
}

}  // namespace ostrela
