#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"

namespace ostrela {

class Speaker;

// The music tracks, in the order in which the sound table registers them.
enum class Music { Lobby, Run, Boss, Death };

// Plays sound effects by key and music by index, and keeps the two mute switches. It is made on first use and ends with
// the scene, so each game scene registers its sounds anew. A key that was never registered is a Fault.
class AudioManager : public Component {
public:
    static AudioManager& GetSharedInstance();

    // The whole sound table; the effects that have a place sound from the hero.
    void RegisterSoundTable(Node& hero);
    void AddBgmAudioClip(std::string_view audioClipName, bool isLoop);
    void Add2DAudioClip(std::string_view audioClipName, std::string_view key, bool isLoop);
    void Add3DAudioClip(std::string_view audioClipName, std::string_view key, Node& parent, bool isLoop);

    void PlayAudioSource(std::string_view key);
    void StopAudioSource(std::string_view key);
    Speaker& GetAudioSource(std::string_view key) const;

    void PlayBGM(int index, float pitch = 1);
    void StopBGM();
    void SetBgmVolume(float volume);
    // Music is not affected, as it ignores the listener's volume.
    void SetSfxVolume(float volume);

    static bool IsBgmMute();
    static bool IsSfxMute();
    void SetMute(bool isMute);
    void SetSfxMute(bool isMute);

private:
    void OnCreate() override;
    void Register(std::string_view key, Speaker& speaker);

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
