#include "bench/parts.h"

#include <algorithm>
#include <iostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <fmt/core.h>
#include <fmt/format.h>

#include "bench/frame_log.h"
#include "bench/memory.h"
#include "core/data/data_ids.h"
#include "gameplay/hero/player_controller.h"
#include "gameplay/run/game_manager.h"
#include "platform/base/fault.h"
#include "platform/scene/scenes.h"
#include "platform/scene/time.h"
#include "platform/storage/settings_store.h"

namespace ostrela {
namespace {

constexpr int kEveryFrame = 1;
constexpr int kNoFrame = 0;
// Often enough that whatever the graphics driver keeps for a tile is made and dropped.
constexpr int kNowAndThen = 30;
// Before these, memory is still being filled by first uses.
constexpr int kWarmReloads = 20;
constexpr int kWarmTiles = 100;
constexpr int kSampledTiles = 50;
constexpr float kSettleSeconds = 1;

// Plays the stage for so many game seconds, or until it is over.
FrameFigures Play(const Stage& stage, int drawEvery, double seconds) {
    Driver driver;
    PrepareVeteran(driver);
    Autopilot pilot(driver);
    FrameLog log(driver);
    // Drawn from the start, so that the figures hold no stall that the way there would have taken.
    log.DrawEvery(drawEvery);
    stage.reach(driver, pilot);
    log.Begin();
    while (log.gameSeconds() < seconds && stage.play(driver, pilot)) {
    }
    return log.End();
}

void MeasureState(const Stage& stage, const BenchOptions& options) {
    const FrameFigures drawn =
        options.drawnSeconds > 0 ? Play(stage, kEveryFrame, options.drawnSeconds) : FrameFigures{};
    const double peak = PeakResidentMiB();
    const FrameFigures undrawn = Play(stage, kNoFrame, options.undrawnSeconds);
    const std::vector<std::string> cells{
        std::string(stage.name),
        fmt::format("{:.0f} ({:.0f}) in {:.0f} s", undrawn.GameTimesRealTime(), undrawn.TimesRealTime(),
                    undrawn.gameSeconds),
        fmt::format("{:.1f} ({:.0f}) in {:.0f} s", drawn.FramesPerSecond(), drawn.ProcessorMsPerFrame(),
                    drawn.gameSeconds),
        fmt::format("{:.1f}", drawn.Percentile(0.99)),
        fmt::format("{:.0f} ({:.1f}) / {:.0f} ({:.1f})", drawn.worstMs, drawn.worstAtSecond, drawn.worstBusyMs,
                    drawn.worstBusyAtSecond),
        fmt::format("{:.0f} / {}", drawn.meanTriangles, drawn.mostTriangles),
        fmt::format("{:.0f} / {}", drawn.meanDrawCalls, drawn.mostDrawCalls),
        fmt::format("{:.0f}%", drawn.ShareOverBudget() * 100),
        fmt::format("{:.0f}", peak),
    };
    std::cout << fmt::format("| {} |\n", fmt::join(cells, " | "));
}

void PrintFigure(std::string_view figure, std::string_view measured, std::string_view goal) {
    std::cout << fmt::format("| {} | {} | {} |\n", figure, measured, goal);
}

// From the request to the first drawn frame of the new scene.
double Reload(Driver& driver, FrameLog& log) {
    const Ref<GameManager> old = GameManager::_sharedIntance;
    log.Begin();
    Scenes::Load("GameScene");
    driver.WaitFor("the reload", [&old] { return !old; });
    driver.Step();
    const FrameFigures figures = log.End();
    driver.Wait(kSettleSeconds);
    return figures.wallSeconds * 1000;
}

void MeasureReloads(Driver& driver, FrameLog& log, int count) {
    std::vector<double> reloads;
    double heapWhenWarm = 0;
    double residentWhenWarm = 0;
    for (int reload = 1; reload <= count; ++reload) {
        reloads.push_back(Reload(driver, log));
        if (reload == kWarmReloads) std::tie(heapWhenWarm, residentWhenWarm) = std::pair(HeapInUseMiB(), ResidentMiB());
    }
    std::vector<double> sorted = reloads;
    std::ranges::sort(sorted);
    PrintFigure("A reload of GameScene",
                fmt::format("first {:.0f} ms, median {:.0f} ms, worst {:.0f} ms", reloads.front(),
                            sorted[sorted.size() / 2], sorted.back()),
                "100 ms");
    if (count <= kWarmReloads) return;
    PrintFigure(fmt::format("Growth from reload {} to {}", kWarmReloads, count),
                fmt::format("heap {:+.1f} MiB, resident {:+.1f} MiB", HeapInUseMiB() - heapWhenWarm,
                            ResidentMiB() - residentWhenWarm),
                "none");
}

void MeasureStartUp(const BenchOptions& options) {
    Driver driver;
    PrepareVeteran(driver);
    FrameLog log(driver);
    log.DrawEvery(kEveryFrame);
    log.Begin();
    OpenLobby(driver);
    const FrameFigures launch = log.End();
    PrintFigure("Launch to the drawn lobby",
                fmt::format("{:.2f} s in {} frames, worst {:.0f} ms (main thread busy {:.0f} ms)", launch.wallSeconds,
                            launch.frames, launch.worstMs, launch.worstBusyMs),
                "0.7 s");

    driver.Wait(kSettleSeconds);
    if (options.reloads > 0) MeasureReloads(driver, log, options.reloads);
    PrintFigure("Peak memory, launch and reloads", fmt::format("{:.0f} MiB", PeakResidentMiB()), "220 MiB");
}

int TileIndex() {
    return PlayerController::_sharedInstance ? Hero()._currTileIndex : 0;
}

// As the end-of-run screen's restart does it.
void Restart(Driver& driver, Autopilot& pilot) {
    driver.store().SetInt(StoredKey::kIsRestart, 1);
    Scenes::Load("GameScene");
    driver.Step();
    pilot.WaitForTurn();
}

// The heap and resident memory over a stretch of tiles. What is spawned ahead of the hero changes the heap by about
// 2 MiB from one tile to the next, so a single moment would show growth or shrinkage that is not there.
class MemoryOverTiles {
public:
    void Sample() {
        // Pages the allocator merely keeps after a peak would otherwise count as growth of the game.
        ReturnFreePages();
        _heap += HeapInUseMiB();
        _resident += ResidentMiB();
        ++_samples;
    }
    double heap() const { return _samples ? _heap / _samples : 0; }
    double resident() const { return _samples ? _resident / _samples : 0; }

private:
    double _heap = 0;
    double _resident = 0;
    int _samples = 0;
};

// Over runs one after another, since the autopilot does not always survive.
void MeasureTiles(const BenchOptions& options) {
    Driver driver;
    PrepareVeteran(driver);
    Autopilot pilot(driver);
    FrameLog log(driver);
    log.DrawEvery(kNowAndThen);
    std::ranges::find(Stages(), "forest", &Stage::name)->reach(driver, pilot);
    // Without measuring frames, whose records would take memory of their own.
    const double start = Time::Current().unscaledElapsed;
    MemoryOverTiles whenWarm;
    MemoryOverTiles atTheEnd;
    // A restart begins at the last waypoint.
    int tilesOfEndedRuns = 0;
    int firstTile = TileIndex();
    const auto tilesPassed = [&] { return tilesOfEndedRuns + TileIndex() - firstTile; };
    int lastSampled = tilesPassed();
    int runs = 1;
    while (tilesPassed() < options.tiles) {
        if (!pilot.Jump()) {
            tilesOfEndedRuns = tilesPassed();
            Restart(driver, pilot);
            firstTile = TileIndex();
            ++runs;
        }
        const int tile = tilesPassed();
        if (tile == std::exchange(lastSampled, tile)) continue;
        if (tile >= kWarmTiles && tile < kWarmTiles + kSampledTiles) whenWarm.Sample();
        if (tile >= options.tiles - kSampledTiles) atTheEnd.Sample();
    }
    PrintFigure(
        fmt::format("Growth from tiles {}-{} to the last {}", kWarmTiles, kWarmTiles + kSampledTiles, kSampledTiles),
        fmt::format("heap {:+.1f} MiB, resident {:+.1f} MiB ({} tiles, {} runs, {:.0f} game s)",
                    atTheEnd.heap() - whenWarm.heap(), atTheEnd.resident() - whenWarm.resident(), tilesPassed(), runs,
                    Time::Current().unscaledElapsed - start),
        "none");
    PrintFigure("Peak memory, long runs drawn now and then", fmt::format("{:.0f} MiB", PeakResidentMiB()), "220 MiB");
}

}  // namespace

void MeasurePart(std::string_view part, const BenchOptions& options) {
    if (part == "start-up") return MeasureStartUp(options);
    if (part == "tiles") return MeasureTiles(options);
    const auto stage = std::ranges::find(Stages(), part, &Stage::name);
    if (stage == Stages().end()) throw Fault("there is no part called \"{}\"", part);
    MeasureState(*stage, options);
}

}  // namespace ostrela
