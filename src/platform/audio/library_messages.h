#pragma once

#include <string>
#include <vector>

namespace ostrela {

// While it lives, the sound libraries print none of their own errors to the terminal. ALSA's are kept here instead.
// OpenAL Soft reads its log level once, as the first device of the process opens, and then logs nothing, unless the
// player asked for its log with ALSOFT_LOGLEVEL. Without a sound device the game's own warning is then the only line
// about it. One lives at a time, on the thread that opens the device.
class LibraryMessages {
public:
    LibraryMessages();
    ~LibraryMessages();
    LibraryMessages(const LibraryMessages&) = delete;
    LibraryMessages& operator=(const LibraryMessages&) = delete;

    // Writes what the libraries said to the log: as debug lines when the game's own warning says what they mean, and
    // as warnings when it does not.
    void Write(bool isExplained) const;

private:
    static void Keep(const char* file, int line, const char* function, int error, const char* format, ...);

    std::vector<std::string> _lines;
    bool _isOpenAlQuieted = false;
};

}  // namespace ostrela
