#include "platform/audio/mixer.h"

#include <cmath>
#include <cstdlib>
#include <utility>

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>

#include "platform/audio/library_messages.h"
#include "platform/audio/speaker.h"
#include "platform/audio/voice.h"
#include "platform/base/log.h"

namespace ostrela {
namespace {

constexpr const char* kOpenAlBackends = "ALSOFT_DRIVERS";
constexpr const char* kNoBackend = "none";

// The recording is mixed in memory and needs none of OpenAL Soft's backends. It reads their list once, as the first
// device of the process opens; a list that names none of them keeps it from trying each, which would reach for a sound
// server. Where the login gave that no runtime directory, PulseAudio's client would leave one of its own in the
// temporary directory. A list given in the environment is kept.
ALCdevice* OpenRecording() {
    const bool isChosenHere = !std::getenv(kOpenAlBackends) && setenv(kOpenAlBackends, kNoBackend, 0) == 0;
    ALCdevice* device = alcLoopbackOpenDeviceSOFT(nullptr);
    if (isChosenHere) unsetenv(kOpenAlBackends);
    return device;
}

}  // namespace

class Mixer::Device {
public:
    explicit Device(SoundOutput output)
        : _device(output == SoundOutput::Recorded ? OpenRecording() : alcOpenDevice(nullptr)) {
        // The recording has no limiter, so that a test hears it when a sound is too loud.
        constexpr ALCint kRecordingFormat[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                               ALC_FLOAT_SOFT,           ALC_FREQUENCY,   kRecordingRate,
                                               ALC_OUTPUT_LIMITER_SOFT,  ALC_FALSE,       0};
        constexpr ALCint kDeviceFormat[] = {ALC_HRTF_SOFT, ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
        if (!_device) return;
        _context = alcCreateContext(_device, output == SoundOutput::Recorded ? kRecordingFormat : kDeviceFormat);
        if (!_context) {
            Log::Error("The sound device could not be started ({}), so the game will be silent",
                       alcGetString(_device, alcGetError(_device)));
        }
        alcMakeContextCurrent(_context);
    }
    ~Device() {
        alcMakeContextCurrent(nullptr);
        if (_context) alcDestroyContext(_context);
        if (_device) alcCloseDevice(_device);
    }
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    bool isThere() const { return _device != nullptr; }
    bool isOpen() const { return _context != nullptr; }
    void Mix(float* stereoSamples, int frames) const { alcRenderSamplesSOFT(_device, stereoSamples, frames); }

private:
    ALCdevice* _device;
    ALCcontext* _context = nullptr;
};

Mixer::Mixer(SoundOutput output) {
    if (output == SoundOutput::Nowhere) return;
    const LibraryMessages messages;
    _device = std::make_unique<Device>(output);
    messages.Write(!_device->isThere());
    if (!_device->isThere()) Log::Warning("There is no sound device, so the game will be silent");
    if (!_device->isOpen()) _device.reset();
    _isRecording = _device && output == SoundOutput::Recorded;
}

Mixer::~Mixer() = default;

float Mixer::GainOf(const Speaker& speaker) const {
    const Speaker::Tone& tone = speaker._tone;
    if (tone.isMuted) return 0;
    const float gain = tone.volume * (tone.ignoresListenerVolume ? 1 : _listenerVolume);
    if (tone.reach <= 0 || !_listener) return gain;
    const float distance = glm::distance(speaker.node().position(), _listener->position());
    return Lerp(gain, 0.0f, (distance - tone.nearDistance) / (tone.reach - tone.nearDistance));
}

bool Mixer::KeepSounding(Speaker& speaker, float realSeconds) const {
    const Speaker::Tone& tone = speaker._tone;
    if (_isListenerPaused && !tone.ignoresListenerPause) {
        if (speaker._voice) speaker._voice->Pause();
        return true;
    }
    if (!_device) {
        speaker._secondsPlayed += realSeconds * tone.pitch;
        return tone.loops || speaker._secondsPlayed < speaker._sound->seconds();
    }
    if (!speaker._voice) speaker._voice = std::make_unique<Voice>(*speaker._sound);
    return speaker._voice->Feed(GainOf(speaker), tone.pitch, tone.loops);
}

void Mixer::Advance(float realSeconds) {
    for (const auto playing = _playing; Speaker * speaker : playing) {
        if (!KeepSounding(*speaker, realSeconds)) speaker->Silence();
    }
    if (!_isRecording) return;
    const int frames = static_cast<int>(std::lround(realSeconds * kRecordingRate));
    const size_t start = _recording.size();
    _recording.resize(start + 2 * static_cast<size_t>(frames));
    _device->Mix(_recording.data() + start, frames);
}

std::vector<float> Mixer::TakeRecording() {
    return std::exchange(_recording, {});
}

}  // namespace ostrela
