/*
 * Moves clips forward in time and mixes them into one pose. CrossFade appends to _playing, the
 * runner calls Advance for active animators that have something playing, and Pose writes the mix
 * to the nodes. The newest playback is the one that current names, and it pushes out the older
 * ones when its weight reaches 1.
 */
#include "platform/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "platform/base/fault.h"
#include "platform/engine.h"

namespace ostrela {

void Animator::OnActiveChanged() {
    std::vector<Animator*>& active = Engine::Get().animators()._animators;
    if (isActive()) {
        active.push_back(this);
        // A clip started while the node was hidden is still in _playing, and the default must not
        // replace it.
        if (_playing.empty() && !_default.empty()) Play();
    } else {
        std::erase(active, this);
        Stop();
    }
}

bool Animator::Has(std::string_view clip) const {
    return std::ranges::any_of(_entries, [clip](const Entry& entry) { return entry.clip->name == clip; });
}

size_t Animator::IndexOf(std::string_view clip) const {
    const auto found = std::ranges::find_if(_entries, [clip](const Entry& entry) { return entry.clip->name == clip; });
    if (found == _entries.end()) throw Fault("\"{}\" has no clip \"{}\"", node().Path(), clip);
    return found - _entries.begin();
}

void Animator::Play(std::string_view clip) {
    CrossFade(clip, 0);
}

void Animator::CrossFade(std::string_view clip, float seconds) {
    const size_t index = IndexOf(clip);
    Entry& entry = _entries[index];
    const std::optional<float> position = std::exchange(entry.requestedPosition, std::nullopt);
    if (!position && IsPlaying(clip)) return;

    // Binding comes first, as a clip's first play may add channels that the loop below must read.
    BindTracks(entry);
    if (seconds <= 0) _playing.clear();
    for (Channel& channel : _channels) {
        // When nothing plays, isDriven is left over from the last pose, so it is ignored and every
        // channel is read afresh. Otherwise driven channels are skipped, because their nodes show
        // a clip's pose and not a resting state.
        if (channel.node && (_playing.empty() || !channel.isDriven)) channel.restingValue = channel.Read();
    }
    _playing.push_back({index, position.value_or(0), seconds > 0 ? 0.0f : 1.0f, seconds});
    Pose();
}

void Animator::SetSpeed(std::string_view clip, float speed) {
    _entries[IndexOf(clip)].speed = speed;
}

void Animator::SetPosition(std::string_view clip, float seconds) {
    // Nothing moves yet: the next start of this clip takes the value, or the next Advance if it is
    // the newest playing.
    _entries[IndexOf(clip)].requestedPosition = seconds;
}

void Animator::SetNormalizedPosition(std::string_view clip, float fraction) {
    SetPosition(clip, fraction * Length(clip));
}

float Animator::Length(std::string_view clip) const {
    return _entries[IndexOf(clip)].clip->length;
}

float Animator::Speed(std::string_view clip) const {
    return _entries[IndexOf(clip)].speed;
}

std::string_view Animator::current() const {
    return _playing.empty() ? std::string_view() : _entries[_playing.back().entry].clip->name;
}

void Animator::Advance(float seconds) {
    Playback& newest = _playing.back();
    Entry& newestEntry = _entries[newest.entry];
    newest.position = std::exchange(newestEntry.requestedPosition, std::nullopt).value_or(newest.position);

    for (Playback& playback : _playing) {
        const Entry& entry = _entries[playback.entry];
        const float length = entry.clip->length;
        playback.position += seconds * entry.speed;
        // Wraps in both directions: with a length of 2, position 5 becomes 1 and -0.5 becomes 1.5.
        if (entry.loops && length > 0) playback.position -= std::floor(playback.position / length) * length;
        // CrossFade gives a weight below 1 only with a fade above 0 seconds, so this does not
        // divide by zero.
        if (playback.weight < 1) playback.weight = std::min(playback.weight + seconds / playback.fadeSeconds, 1.0f);
    }
    Pose();

    // Older clips must stay while the newest is still fading in over them. At full weight they no
    // longer show and are dropped, and the newest goes too if it has ended and does not loop.
    if (newest.weight < 1) return;
    const bool hasEnded = newestEntry.speed < 0 ? newest.position <= 0 : newest.position >= newestEntry.clip->length;
    _playing.erase(_playing.begin(), _playing.end() - (hasEnded && !newestEntry.loops ? 0 : 1));
}

void Animator::Pose() {
    for (Channel& channel : _channels) {
        // Starting from the resting value each time keeps one frame's mix from feeding into the
        // next.
        channel.value = channel.restingValue;
        channel.isDriven = false;
    }
    for (const Playback& playback : _playing) {
        const Entry& entry = _entries[playback.entry];
        for (size_t track = 0; track < entry.channels.size(); ++track) {
            if (entry.channels[track] < 0) continue;
            Channel& channel = _channels[entry.channels[track]];
            const Vec4 value = entry.clip->tracks[track].ValueAt(playback.position);
            channel.value = playback.weight < 1 ? Mix(channel.property, channel.value, value, playback.weight) : value;
            channel.isDriven = true;
        }
    }
    for (const Channel& channel : _channels) {
        if (channel.isDriven && channel.node) channel.Write();
    }
}

void AnimatorRunner::Advance() const {
    for (Animator* animator : _animators) {
        // Animator::Advance takes the last of _playing, so the list must not be empty.
        if (animator->_playing.empty()) continue;
        animator->Advance(animator->_ignoresTimeScale ? Time::UnscaledDelta() : Time::Delta());
    }
}

}  // namespace ostrela
