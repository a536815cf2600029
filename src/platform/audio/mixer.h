#pragma once

#include <memory>
#include <vector>

#include "platform/scene/ref.h"

namespace ostrela {

class Node;
class Speaker;

// Where the game's sound goes. Recorded sound is mixed in step with the frames, for a test to listen to.
enum class SoundOutput { Nowhere, Device, Recorded };

// Keeps the playing speakers sounding. Without a sound device the game runs silently, after one warning.
class Mixer {
public:
    static constexpr int kRecordingRate = 44100;

    explicit Mixer(SoundOutput output);
    ~Mixer();

    void Advance(float realSeconds);
    // What has been recorded since the last call, as interleaved stereo samples.
    std::vector<float> TakeRecording();

private:
    friend class Speaker;
    friend class Listener;
    class Device;

    float GainOf(const Speaker& speaker) const;
    bool KeepSounding(Speaker& speaker, float realSeconds) const;

    std::unique_ptr<Device> _device;
    std::vector<Speaker*> _playing;
    Ref<Node> _listener;
    float _listenerVolume = 1;
    bool _isListenerPaused = false;
    bool _isRecording = false;
    std::vector<float> _recording;
};

}  // namespace ostrela
