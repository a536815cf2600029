/*
 * Gathers the machine's facts from SDL and uname into one DeviceFacts, with the locale reduced to
 * a language code and the browser opener put in as a plain function.
 */
#include <algorithm>
#include <array>

#include <SDL.h>
#include <sys/utsname.h>

#include "platform/base/log.h"
#include "platform/window/window.h"

namespace ostrela {
namespace {

std::string ReadLocale() {
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), SDL_free);
    // Only the first preferred locale counts. Without one, the default in DeviceFacts stands.
    if (!locales || !locales->language) return DeviceFacts().locale;
    std::string language = locales->language;
    if (language != "zh") return language;
    constexpr std::array<std::string_view, 3> kTraditionalRegions{"TW", "HK", "MO"};
    // Chinese with the country HK gives "zh_TW"; with SG, or with no country at all, it gives
    // "zh_CN".
    return locales->country && std::ranges::count(kTraditionalRegions, locales->country) > 0 ? "zh_TW" : "zh_CN";
}

// SDL hands the address to the desktop's opener as one argument, without a shell.
void OpenInBrowser(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0) Log::Warning("{} could not be opened: {}", address, SDL_GetError());
}

}  // namespace

DeviceFacts ReadDeviceFacts() {
    // Zeroed first, so the fields are empty strings if uname fails.
    utsname system{};
    uname(&system);
    return {.locale = ReadLocale(),
            .model = system.machine,
            .name = system.nodename,
            .operatingSystem = fmt::format("{} {}", system.sysname, system.release),
            .openInBrowser = OpenInBrowser};
}

}  // namespace ostrela
