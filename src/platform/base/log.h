#pragma once

// The log goes to standard error and may be written from any thread. Debug lines appear only when asked for.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/core.h>

namespace ostrela::Log {

enum class Level { Debug, Warning, Error };

void ShowDebugLines(bool isShown);
void Write(Level level, std::string_view line);

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Debug, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

// Keeps a copy of every line, debug lines included, for as long as it lives.
class Recording {
public:
    Recording();
    ~Recording();
    Recording(const Recording&) = delete;
    Recording& operator=(const Recording&) = delete;

    // How many of the lines hold the text.
    int Count(std::string_view text) const;
    int errorCount() const { return _errorCount; }

private:
    friend void Write(Level level, std::string_view line);

    std::vector<std::string> _lines;
    int _errorCount = 0;
};

}  // namespace ostrela::Log
