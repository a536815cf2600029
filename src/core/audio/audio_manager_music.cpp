/*
 * Holds the music half of AudioManager, where tracks are found by their place in a list and not by
 * key. PlayBGM and the fade start one track without stopping the others; PlayMusic adds that step.
 * Volume, pausing and the music switch are applied to the speakers themselves, since music ignores
 * the listener.
 */
#include "core/audio/audio_manager.h"
#include "core/data/data_ids.h"
#include "platform/audio/speaker.h"
#include "platform/base/enum_names.h"
#include "platform/base/fault.h"
#include "platform/scene/time.h"
#include "platform/storage/settings_store.h"

namespace ostrela {

Speaker* AudioManager::BgmAt(int index) const {
    // std::ssize is signed, so a negative index compares correctly. With four tracks, 3 is the
    // last valid index, and -1 and 4 give null.
    return index >= 0 && index < std::ssize(_bgmAudioSourceList) ? _bgmAudioSourceList[index].get() : nullptr;
}

void AudioManager::PlayBGM(int index, float pitch) {
    Speaker* speaker = BgmAt(index);
    if (!speaker) throw Fault("no music is registered as {}", index);
    speaker->tone().pitch = pitch;
    speaker->tone().volume = _bgmVolume;
    speaker->tone().isMuted = IsBgmMute();
    speaker->Play();
}

void AudioManager::StopBGM() {
    for (const Ref<Speaker>& speaker : _bgmAudioSourceList) speaker->Silence();
}

void AudioManager::PauseBGM() {
    for (const Ref<Speaker>& speaker : _bgmAudioSourceList) speaker->tone().pitch = 0;
}

void AudioManager::ResumeBGM() {
    // A pitch of 0 is what holds a paused track. Resuming sets 1 on all tracks, whatever pitch
    // PlayBGM was given.
    for (const Ref<Speaker>& speaker : _bgmAudioSourceList) speaker->tone().pitch = 1;
}

void AudioManager::RemoveBgmAudioClip() {
    while (!_bgmAudioSourceList.empty()) {
        _bgmAudioSourceList.back()->node().Destroy();
        _bgmAudioSourceList.pop_back();
    }
}

void AudioManager::PlayBgmWithFadeIn(int index, float duration) {
    // An unknown index is ignored here, where PlayBGM throws. FadeInBgm relies on this check when
    // it dereferences the speaker.
    if (BgmAt(index)) Restart("FadeInBgm", FadeInBgm({index, duration}));
}

// The fade takes the music switch as on only when it holds exactly 1.
Sequence AudioManager::FadeInBgm(BgmFadeInfo info) {
    Speaker& speaker = *BgmAt(info._bgmIndex);
    speaker.tone().volume = 0;
    speaker.tone().isMuted = Store().GetInt(StoredKey::kIsBgmMute) == 1;
    speaker.Play();
    for (float elapsed = 0; elapsed < info._duration; elapsed += Time::Delta()) {
        // With a duration of 2 and a music volume of 0.8, the volume is 0.2 after half a second.
        // _bgmVolume is read anew each frame, so a change during the fade moves its target.
        speaker.tone().volume = Lerp(0.0f, _bgmVolume, elapsed / info._duration);
        co_await NextFrame();
    }
    // The loop ends before it reaches the full volume, so it is set here. A duration of 0 skips
    // the loop and its division and comes straight to this line.
    speaker.tone().volume = _bgmVolume;
}

void AudioManager::SetBgmVolume(float volume) {
    _bgmVolume = volume;
    for (const Ref<Speaker>& speaker : _bgmAudioSourceList) speaker->tone().volume = volume;
}

bool AudioManager::IsBgmMute() {
    return Store().GetInt(StoredKey::kIsBgmMute) != 0;
}

void AudioManager::SetMute(bool isMute) {
    Store().SetInt(StoredKey::kIsBgmMute, isMute ? 1 : 0);
    for (const Ref<Speaker>& speaker : _bgmAudioSourceList) speaker->tone().isMuted = isMute;
}

void PlayMusic(Music music) {
    // Without this the previous track would go on sounding under the new one.
    StopMusic();
    AudioManager::GetSharedInstance().PlayBGM(Index(music));
}

void StopMusic() {
    AudioManager::GetSharedInstance().StopBGM();
}

}  // namespace ostrela
