// Measures how fast the game runs and draws in each of its states, and how much memory it holds. It prints Markdown
// tables. Each part runs in a process of its own, so that the peak of one does not hide in another.
//
//   ostrela-bench [--only PART] [--seconds S] [--undrawn-seconds S] [--reloads N] [--tiles N]

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "bench/parts.h"
#include "platform/base/fault.h"
#include "platform/base/log.h"

using namespace ostrela;

namespace {

// Mesa's CPU rasteriser, as a phone-sized window without a GPU would have it, unless the caller chose otherwise.
void ChooseRasteriser() {
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    setenv("LP_NUM_THREADS", "8", 0);
}

void RunInItsOwnProcess(const std::string& part, const std::string& options) {
    std::cout << std::flush;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
    const std::string command = fmt::format("'{}' --only '{}' {}", self.string(), part, options);
    if (std::system(command.c_str()) != 0) std::cout << fmt::format("| {} | failed: see the log |\n", part);
}

// Other work on the machine lengthens the drawn frames, so the figures say how busy it was.
double LoadAverage() {
    double load = 0;
    std::ifstream("/proc/loadavg") >> load;
    return load;
}

}  // namespace

int main(int argc, char** argv) try {
    ChooseRasteriser();
    BenchOptions options;
    std::string only;
    CLI::App commandLine("Measures how fast Ostrela runs and draws, and the memory it holds.", "ostrela-bench");
    commandLine.add_option("--only", only, "One part: a state's name, \"start-up\" or \"tiles\"");
    commandLine.add_option("--seconds", options.drawnSeconds, "Game seconds drawn in each state")
        ->capture_default_str();
    commandLine.add_option("--undrawn-seconds", options.undrawnSeconds, "Game seconds undrawn in each state")
        ->capture_default_str();
    commandLine.add_option("--reloads", options.reloads, "Reloads of the game's scene")->capture_default_str();
    commandLine.add_option("--tiles", options.tiles, "Tiles of one run")->capture_default_str();
    CLI11_PARSE(commandLine, argc, argv);

    if (!only.empty()) {
        MeasurePart(only, options);
        return 0;
    }
    const std::string passed =
        fmt::format("--seconds {} --undrawn-seconds {} --reloads {} --tiles {}", options.drawnSeconds,
                    options.undrawnSeconds, options.reloads, options.tiles);
    std::cout << fmt::format("On {} cores with LP_NUM_THREADS={}, at a load of {:.1f}.\n\n",
                             std::thread::hardware_concurrency(), std::getenv("LP_NUM_THREADS"), LoadAverage());
    std::cout << kStateTableHeading;
    for (const Stage& stage : Stages()) RunInItsOwnProcess(std::string(stage.name), passed);
    std::cout << '\n' << kFigureTableHeading;
    for (const char* part : {"start-up", "tiles"}) RunInItsOwnProcess(part, passed);
    std::cout << fmt::format("\nThe load was {:.1f} at the end.\n", LoadAverage());
    return 0;
} catch (const std::exception& error) {
    Log::Error("{}", error.what());
    return 1;
}
