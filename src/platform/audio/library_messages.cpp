/*
 * Collects ALSA's error messages as text while a LibraryMessages lives, and passes them to the log
 * when Write is called. The handler gets no object of its own, so it finds the living one through
 * a file-wide pointer. That pointer is set before the handler is installed and cleared only after
 * it is removed.
 */
#include "platform/audio/library_messages.h"

#include <cstdarg>
#include <cstdlib>

#include <alsa/error.h>

#include "platform/base/log.h"

namespace ostrela {
namespace {

constexpr const char* kOpenAlLogLevel = "ALSOFT_LOGLEVEL";
constexpr const char* kNoLog = "0";

LibraryMessages* listening = nullptr;

}  // namespace

LibraryMessages::LibraryMessages() {
    listening = this;
    snd_lib_error_set_handler(&LibraryMessages::Keep);
    // Only the first device of the process reads it, so it need not outlive the opening.
    if (!std::getenv(kOpenAlLogLevel)) _isOpenAlQuieted = setenv(kOpenAlLogLevel, kNoLog, 0) == 0;
}

LibraryMessages::~LibraryMessages() {
    // Unset only if the constructor set it, so a level the player chose stays.
    if (_isOpenAlQuieted) unsetenv(kOpenAlLogLevel);
    snd_lib_error_set_handler(nullptr);
    listening = nullptr;
}

void LibraryMessages::Write(bool isExplained) const {
    for (const std::string& line : _lines) {
        if (isExplained) {
            Log::Debug("{}", line);
        } else {
            Log::Warning("{}", line);
        }
    }
}

// ALSA's error handler, which takes a printf format.
void LibraryMessages::Keep(const char* file, int line, const char* function, int error, const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    std::va_list counting;
    va_copy(counting, arguments);
    // The first pass only measures, and it uses up its argument list, hence the copy. A negative
    // result, which means failure, becomes an empty text.
    std::string text(std::max(std::vsnprintf(nullptr, 0, format, counting), 0), '\0');
    va_end(counting);
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    va_end(arguments);
    if (error != 0) text += fmt::format(": {}", snd_strerror(error));
    listening->_lines.push_back(fmt::format("ALSA {}:{} ({}): {}", file, line, function, text));
}

}  // namespace ostrela
