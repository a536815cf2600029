#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"

namespace ostrela {

class Sound;
class Speaker;

// The music tracks, in the order in which the sound table registers them.
enum class Music { Lobby, Run, Boss, Death };

// Plays sound effects by key and music by index, and keeps the two mute switches. It is made on first use and ends with
// the scene, so each game scene registers its sounds anew. A key that was never registered is a Fault.
class AudioManager : public Component {
public:
    // A request to bring a track in from silence.
    struct BgmFadeInfo {
        int _bgmIndex = 0;
        float _duration = 0;
    };

    static AudioManager& GetSharedInstance();

    // The whole sound table; the effects that have a place sound from the hero.
    void RegisterSoundTable(Node& hero);
    Speaker& AddBgmAudioClip(std::string_view audioClipName, bool isLoop);
    void Add2DAudioClip(std::string_view audioClipName, std::string_view key, bool isLoop);
    void Add3DAudioClip(std::string_view audioClipName, std::string_view key, Node& parent, bool isLoop);
    // Stands still at that place in the world and does not fade with distance.
    void Add3DAudioClip(std::string_view audioClipName, std::string_view key, Vec3 position, bool isLoop);
    // The key plays another sound from now on.
    void ChangeBGM(std::string_view audioClipName, std::string_view key, bool isLoop);
    // The source stays where it is, silent once it has finished.
    void Remove3DAudioClip(std::string_view keyname);

    // These do nothing but log when the key's sound is missing.
    void PlayAudioSource(std::string_view key);
    void StopAudioSource(std::string_view key);
    // Playing starts a sound from its beginning again, so a paused sound is heard no further.
    void PauseAudioSource(std::string_view key);
    void SetVolume(std::string_view key, float volume);
    void SetPitch(std::string_view key, float pitch);
    void SetLoop(std::string_view key, bool isLooping);
    bool GetIsAudioSourcePlaying(std::string_view key);
    Speaker& GetAudioSource(std::string_view key) const;

    // Sounds that need no key: once, from the manager, or from a place in the world.
    void PlaySimpleSound(std::string_view path, float vol, bool ignoreListenerVolume);
    void PlaySimpleSound(std::shared_ptr<Sound> sound, float vol, bool ignoreListenerVolume);
    void PlaySimple3DSound(std::string_view path, Vec3 position);

    void PlayBGM(int index, float pitch = 1);
    void StopBGM();
    // Pausing holds every track, and resuming lets them go on.
    void PauseBGM();
    void ResumeBGM();
    void RemoveBgmAudioClip();
    void PlayBgmWithFadeIn(int index, float duration);
    void SetBgmVolume(float volume);

    // Music is not affected by these, as it ignores the listener.
    void SetSfxVolume(float volume);
    void SetListenerVolume(float volume);
    void SetPauseListener(bool isPause);

    static bool IsBgmMute();
    static bool IsSfxMute();
    void SetMute(bool isMute);
    void SetSfxMute(bool isMute);

private:
    void OnStart() override;
    void Register(std::string_view key, Speaker& speaker);
    // The key's speaker, when it has a sound.
    Speaker* Playable(std::string_view key) const;
    Speaker* BgmAt(int index) const;
    Sequence FadeInBgm(BgmFadeInfo info);

    static inline Ref<AudioManager> _audioManager;

    std::map<std::string, Ref<Speaker>, std::less<>> _audioSourceDictionary;
    std::vector<Ref<Speaker>> _bgmAudioSourceList;
    float _bgmVolume = 1;
};

// The short ways.
void PlaySound(std::string_view key);
void StopSound(std::string_view key);
// In place of whatever music is playing.
void PlayMusic(Music music);
void StopMusic();

}  // namespace ostrela
