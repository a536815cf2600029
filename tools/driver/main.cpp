/*
 * Runs one script against a fresh driver and reports the outcome as the exit code: 0 when every
 * line succeeded, 1 after an exception. Options are parsed first, then the driver is built from
 * them, and the script is read whole before its first line runs.
 */
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <utility>

#include <CLI/CLI.hpp>

#include "driver/driver.h"
#include "platform/base/fault.h"
#include "platform/base/log.h"

using namespace ostrela;

namespace {

std::string ReadScript(const std::string& name) {
    std::ifstream file(name);
    std::istream& stream = name == "-" ? std::cin : file;
    if (!stream) throw Fault("the script {} cannot be read", name);
    return {std::istreambuf_iterator<char>(stream), {}};
}

}  // namespace

int main(int argc, char** argv) try {
    LaunchOptions options;
    std::optional<std::string> clock;
    std::string scriptName;
    CLI::App commandLine("Runs Ostrela without a window, following a script.", "ostrela-drive");
    options.AddTo(commandLine, "The picture's size");
    commandLine.add_option("--seed", options.engine.seed, "Decides every random draw")->type_name("N");
    commandLine
        .add_option_function<std::string>(
            "--clock", [&clock](const std::string& time) { clock = time; }, "The local time at the start")
        ->type_name("'YYYY-MM-DD HH:MM:SS'");
    commandLine.add_option("SCRIPT", scriptName, "The script's file, or - for standard input")->required();
    // On a bad command line, or a request for help, this returns from main with the parser's own
    // code.
    CLI11_PARSE(commandLine, argc, argv);

    // Made only once the command line is known, so that no data directory is made when one is named.
    Driver driver(std::move(options));
    // This has to follow the constructor, which sets a clock of its own.
    if (clock) driver.SetClock(*clock);
    driver.Run(ReadScript(scriptName), [](const std::string& line) { std::cout << line << std::endl; });
    return 0;
} catch (const std::exception& error) {
    // The driver is already destroyed here, so a scratch directory does not outlive a failed
    // script.
    Log::Error("{}", error.what());
    return 1;
}
