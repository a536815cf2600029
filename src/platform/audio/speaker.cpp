/*
 * Keeps the mixer's list of playing speakers in step with each speaker's own flag: Play adds the
 * raw pointer, and Silence takes it out and drops the voice. The listener's methods write only to
 * the mixer, so volume and pause do not depend on a listener existing.
 */
#include "platform/audio/speaker.h"

#include "platform/audio/mixer.h"
#include "platform/audio/voice.h"
#include "platform/engine.h"

namespace ostrela {

Speaker::Speaker(std::shared_ptr<Sound> sound) : _sound(std::move(sound)) {}

Speaker::~Speaker() = default;

void Speaker::SetSound(std::shared_ptr<Sound> sound) {
    Silence();
    _sound = std::move(sound);
}

void Speaker::Play() {
    Silence();
    if (!_sound || !isActive()) return;
    _isPlaying = true;
    _secondsPlayed = 0;
    Engine::Get().mixer()._playing.push_back(this);
}

void Speaker::Silence() {
    // The flag is cleared and tested in one step, so a second call finds nothing to remove.
    if (std::exchange(_isPlaying, false)) std::erase(Engine::Get().mixer()._playing, this);
    _voice.reset();
}

bool Speaker::isPlaying() const {
    return _isPlaying;
}

void Speaker::OnActiveChanged() {
    if (!isActive()) Silence();
}

float Listener::Volume() {
    return Engine::Get().mixer()._listenerVolume;
}

void Listener::SetVolume(float volume) {
    Engine::Get().mixer()._listenerVolume = volume;
}

void Listener::SetPaused(bool isPaused) {
    Engine::Get().mixer()._isListenerPaused = isPaused;
}

void Listener::OnActiveChanged() {
    Ref<Node>& ears = Engine::Get().mixer()._listener;
    if (isActive()) {
        ears = &node();
    } else if (ears == &node()) {
        ears = nullptr;
    }
}

}  // namespace ostrela
