/*
 * Loads a sound's bytes and decodes them with libsndfile straight from memory. Sound::Read opens a
 * short-lived decoder just to learn the format, so a sound that cannot be decoded already fails on
 * loading. The library reaches the bytes through callbacks that share one offset, and it holds the
 * decoder's address, so a decoder must stay in place while its file is open.
 */
#include "platform/audio/sound_decoder.h"

#include <algorithm>
#include <cstdio>

#include "platform/base/fault.h"
#include "platform/scene/resources.h"

namespace ostrela {

std::shared_ptr<Sound> Sound::Read(const std::string& path) {
    auto sound = std::make_shared<Sound>();
    sound->_path = path + ".ogg";
    sound->_bytes = Resources::ReadFile(sound->_path);
    const SF_INFO info = SoundDecoder(*sound).info();
    sound->_channels = info.channels;
    sound->_sampleRate = info.samplerate;
    sound->_seconds = static_cast<float>(info.frames) / static_cast<float>(info.samplerate);
    return sound;
}

SoundDecoder::SoundDecoder(const Sound& sound) : _bytes(sound._bytes) {
    SF_VIRTUAL_IO memory{};
    memory.get_filelen = [](void* self) -> sf_count_t { return std::ssize(static_cast<SoundDecoder*>(self)->_bytes); };
    memory.tell = [](void* self) { return static_cast<SoundDecoder*>(self)->_offset; };
    memory.seek = [](sf_count_t offset, int whence, void* self) {
        auto& decoder = *static_cast<SoundDecoder*>(self);
        const sf_count_t size = std::ssize(decoder._bytes);
        const sf_count_t origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? decoder._offset : size;
        // Clamping keeps the offset within the bytes; copy in the read callback throws if it
        // starts past the end.
        return decoder._offset = std::clamp<sf_count_t>(origin + offset, 0, size);
    };
    memory.read = [](void* into, sf_count_t count, void* self) {
        auto& decoder = *static_cast<SoundDecoder*>(self);
        const auto copied =
            static_cast<sf_count_t>(decoder._bytes.copy(static_cast<char*>(into), count, decoder._offset));
        decoder._offset += copied;
        return copied;
    };

    _file.reset(sf_open_virtual(&memory, SFM_READ, &_info, this));
    if (!_file) throw Fault("{}: expected a sound: {}", sound._path, sf_strerror(nullptr));
    // SF_COUNT_MAX stands for an unknown length. Refusing it and 0 frames keeps the length in
    // seconds meaningful.
    if (_info.channels > 2 || _info.frames <= 0 || _info.frames == SF_COUNT_MAX) {
        throw Fault("{}: expected a whole mono or stereo sound", sound._path);
    }
}

// Returns interleaved samples, fewer than asked for once a sound that does not loop runs out. A
// loop of 100 frames asked for 250 is filled with 100, 100 and 50.
std::vector<float> SoundDecoder::Read(int frames, bool loops) {
    std::vector<float> samples(static_cast<size_t>(frames) * _info.channels);
    sf_count_t filled = sf_readf_float(_file.get(), samples.data(), frames);
    while (loops && filled < frames && sf_seek(_file.get(), 0, SEEK_SET) == 0) {
        const sf_count_t more = sf_readf_float(_file.get(), &samples[filled * _info.channels], frames - filled);
        // Without this, a rewind that yields no frames would repeat for ever.
        if (more <= 0) break;
        filled += more;
    }
    samples.resize(filled * _info.channels);
    return samples;
}

}  // namespace ostrela
