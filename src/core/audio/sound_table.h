#pragma once

#include <span>
#include <string_view>

namespace ostrela {

// A sound effect: the key that plays it, and its file in Sounds/SFX.
struct SoundEffect {
    enum class Kind { Flat, Looping, AtHero };

    std::string_view key;
    std::string_view file;
    Kind kind;
};

std::span<const SoundEffect> SoundEffects();

}  // namespace ostrela
