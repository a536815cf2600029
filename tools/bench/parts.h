#pragma once

#include <string_view>

#include "bench/stages.h"

namespace ostrela {

struct BenchOptions {
    double drawnSeconds = 30;
    double undrawnSeconds = 300;
    int reloads = 200;
    int tiles = 1000;
};

inline constexpr std::string_view kStateTableHeading =
    "| State | Undrawn, x real time: game (with autopilot) | Drawn, frames/s (CPU ms a frame) | 99th pct. ms | Worst "
    "frame ms (at s): "
    "wall / main thread busy | "
    "Triangles mean / most "
    "| Draw calls mean / most | Frames over 20,000 triangles or 120 calls | Peak MiB |\n"
    "|---|---|---|---|---|---|---|---|---|\n";
inline constexpr std::string_view kFigureTableHeading = "| Figure | Measured | Goal |\n|---|---|---|\n";

// A state of Stages(), "start-up" (the launch and the reloads) or "tiles" (a long run). Prints its rows of a table.
void MeasurePart(std::string_view part, const BenchOptions& options);

}  // namespace ostrela
