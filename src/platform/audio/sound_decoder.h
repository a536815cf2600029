#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <sndfile.h>

#include "platform/audio/sound.h"

namespace ostrela {

// Reads a sound's samples from its start, a piece at a time.
class SoundDecoder {
public:
    // A fault when the sound's file is damaged.
    explicit SoundDecoder(const Sound& sound);
    SoundDecoder(const SoundDecoder&) = delete;
    SoundDecoder& operator=(const SoundDecoder&) = delete;

    const SF_INFO& info() const { return _info; }
    // Interleaved samples; fewer than asked for, or none, at the end of a sound that does not loop.
    std::vector<float> Read(int frames, bool loops);

private:
    const std::string& _bytes;
    sf_count_t _offset = 0;
    SF_INFO _info{};
    std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> _file{nullptr, &sf_close};
};

}  // namespace ostrela
