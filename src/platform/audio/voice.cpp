#include "platform/audio/voice.h"

#include <AL/al.h>
#include <AL/alext.h>

namespace ostrela {
namespace {

// About a second is queued ahead, which outlasts any stall of the frames.
constexpr int kPieceFrames = 8192;
constexpr int kPieceCount = 6;
// Filling the queue over a few frames keeps the start of a sound cheap.
constexpr int kPiecesPerFeed = 2;

}  // namespace

Voice::Voice(const Sound& sound) : _decoder(sound), _buffers(kPieceCount) {
    alGenSources(1, &_source);
    alGenBuffers(kPieceCount, _buffers.data());
    _freeBuffers = _buffers;
    alSourcei(_source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
}

Voice::~Voice() {
    alDeleteSources(1, &_source);
    alDeleteBuffers(kPieceCount, _buffers.data());
}

int Voice::SourceValue(int name) const {
    ALint value = 0;
    alGetSourcei(_source, name, &value);
    return value;
}

bool Voice::Feed(float gain, float pitch, bool loops) {
    alSourcef(_source, AL_GAIN, gain);
    alSourcef(_source, AL_PITCH, pitch);
    // Asked first: a source that runs dry after this is restarted at the next feed, without repeating anything.
    const bool isSounding = SourceValue(AL_SOURCE_STATE) == AL_PLAYING;
    for (int played = SourceValue(AL_BUFFERS_PROCESSED); played > 0; --played) {
        alSourceUnqueueBuffers(_source, 1, &_freeBuffers.emplace_back());
    }

    const SF_INFO& info = _decoder.info();
    const ALenum format = info.channels == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32;
    for (int piece = 0; piece < kPiecesPerFeed && !_freeBuffers.empty(); ++piece) {
        const std::vector<float> samples = _decoder.Read(kPieceFrames, loops);
        if (samples.empty()) break;
        const auto bytes = static_cast<ALsizei>(samples.size() * sizeof(float));
        alBufferData(_freeBuffers.back(), format, samples.data(), bytes, info.samplerate);
        alSourceQueueBuffers(_source, 1, &_freeBuffers.back());
        _freeBuffers.pop_back();
    }

    if (SourceValue(AL_BUFFERS_QUEUED) == 0) return false;
    if (!isSounding) alSourcePlay(_source);
    return true;
}

void Voice::Pause() {
    alSourcePause(_source);
}

}  // namespace ostrela
