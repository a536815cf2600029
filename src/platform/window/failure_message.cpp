#include <cstdlib>
#include <string>

#include <SDL.h>

#include "platform/base/text.h"
#include "platform/window/window.h"

namespace ostrela {
namespace {

// The message window shows each line whole, however wide, so a long message is broken between words.
constexpr size_t kLongestLine = 64;

std::string Wrapped(std::string_view message) {
    std::string text;
    size_t lineLength = 0;
    for (const std::string_view word : Split(message, ' ')) {
        if (lineLength > 0) {
            const bool fits = lineLength + 1 + word.size() <= kLongestLine;
            text += fits ? ' ' : '\n';
            lineLength = fits ? lineLength + 1 : 0;
        }
        text += word;
        lineLength += word.size();
    }
    return text;
}

}  // namespace

// SDL would look for a desktop even where none can be, and a desktop's message tool may complain on the terminal.
void ShowFailure(std::string_view message) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) return;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Ostrela", Wrapped(message).c_str(), nullptr);
}

}  // namespace ostrela
