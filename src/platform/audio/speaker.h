#pragma once

#include <memory>

#include "platform/audio/sound.h"
#include "platform/scene/component.h"

namespace ostrela {

class Voice;

// Plays one sound, in real time whatever the time scale. It falls silent when its node is hidden or destroyed.
class Speaker final : public Component {
public:
    // What may be changed at any time, also while it plays.
    struct Tone {
        float volume = 1;
        float pitch = 1;
        bool loops = false;
        bool isMuted = false;
        bool ignoresListenerVolume = false;
        bool ignoresListenerPause = false;
        // With a reach above 0 the sound fades evenly with its distance from the listener, from full volume within
        // `nearDistance` to nothing at `reach`.
        float nearDistance = 0;
        float reach = 0;
    };

    explicit Speaker(std::shared_ptr<Sound> sound);
    ~Speaker() override;

    const std::shared_ptr<Sound>& sound() const { return _sound; }
    Tone& tone() { return _tone; }
    // Silences it first.
    void SetSound(std::shared_ptr<Sound> sound);

    // From the beginning.
    void Play();
    void Silence();
    // Also in a silent game.
    bool isPlaying() const;

private:
    friend class Mixer;

    void OnActiveChanged() override;

    std::shared_ptr<Sound> _sound;
    Tone _tone;
    float _secondsPlayed = 0;
    bool _isPlaying = false;
    std::unique_ptr<Voice> _voice;
};

// Where the sounds are heard from; without one, distance fades nothing.
class Listener final : public Component {
public:
    // The volume of every speaker that does not ignore it. It outlasts scenes.
    static float Volume();
    static void SetVolume(float volume);
    // A paused listener holds every speaker that does not ignore it where it is, until it is resumed.
    static void SetPaused(bool isPaused);

private:
    void OnActiveChanged() override;
};

}  // namespace ostrela
