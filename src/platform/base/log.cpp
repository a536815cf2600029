/*
 * Sends each line to one shared logger and copies it to every living recording. Recordings enter a
 * global list when constructed and leave it when destroyed, so the list holds no dead pointers.
 * One mutex guards that list and the appending of lines.
 */
#include "platform/base/log.h"

#include <algorithm>
#include <mutex>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace ostrela::Log {
namespace {

std::mutex recordingsLock;
std::vector<Recording*> recordings;

spdlog::logger& Logger() {
    // Built on first use, which the language makes thread-safe.
    static spdlog::logger logger = [] {
        spdlog::logger made("ostrela", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
        made.set_pattern("%^%l%$: %v");
        return made;
    }();
    return logger;
}

}  // namespace

void ShowDebugLines(bool isShown) {
    Logger().set_level(isShown ? spdlog::level::debug : spdlog::level::info);
}

void Write(Level level, std::string_view line) {
    // Indexed by Level, so the order must match that enum.
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::debug, spdlog::level::warn, spdlog::level::err};
    Logger().log(kLevels[static_cast<int>(level)], line);

    const std::scoped_lock lock(recordingsLock);
    for (Recording* recording : recordings) {
        recording->_lines.emplace_back(line);
        if (level == Level::Error) ++recording->_errorCount;
    }
}

Recording::Recording() {
    const std::scoped_lock lock(recordingsLock);
    recordings.push_back(this);
}

Recording::~Recording() {
    const std::scoped_lock lock(recordingsLock);
    std::erase(recordings, this);
}

int Recording::Count(std::string_view text) const {
    // Another thread may be appending to the lines during the search.
    const std::scoped_lock lock(recordingsLock);
    return static_cast<int>(
        std::ranges::count_if(_lines, [text](const std::string& line) { return line.find(text) != line.npos; }));
}

}  // namespace ostrela::Log
