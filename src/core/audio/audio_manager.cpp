#include "core/audio/audio_manager.h"

#include "core/data/data_ids.h"
#include "platform/audio/speaker.h"
#include "platform/base/enum_names.h"
#include "platform/base/fault.h"
#include "platform/base/log.h"
#include "platform/scene/resources.h"
#include "platform/storage/settings_store.h"

namespace ostrela {
namespace {

// An effect that has a place is at full volume within the first distance and silent beyond the second.
constexpr float kNearDistance = 5;
constexpr float kFadeOutDistance = 100;

// A missing sound is no reason to stop the game: its speaker stays silent.
Speaker& AddSpeaker(Node& parent, std::string_view name, std::string_view path, bool isLoop) {
    auto sound = Resources::Exists(fmt::format("{}.ogg", path)) ? Resources::Load<Sound>(path) : nullptr;
    Speaker& speaker = Node::Create(std::string(name), &parent).Add<Speaker>(std::move(sound));
    speaker.tone().loops = isLoop;
    return speaker;
}

bool HasClip(const Speaker& speaker) {
    if (!speaker.sound()) Log::Debug("key : {}\tAudioClip is null", speaker.node().name());
    return speaker.sound() != nullptr;
}

}  // namespace

AudioManager& AudioManager::GetSharedInstance() {
    if (!_audioManager) _audioManager = &Node::Create("AudioManager").Add<AudioManager>();
    return *_audioManager;
}

void AudioManager::OnCreate() {
    SetSfxVolume(IsSfxMute() ? 0 : 1);
}

void AudioManager::AddBgmAudioClip(std::string_view audioClipName, bool isLoop) {
    Speaker& speaker = AddSpeaker(node(), "Music", audioClipName, isLoop);
    speaker.tone().ignoresListenerVolume = true;
    _bgmAudioSourceList.emplace_back(&speaker);
}

void AudioManager::Add2DAudioClip(std::string_view audioClipName, std::string_view key, bool isLoop) {
    Register(key, AddSpeaker(node(), key, audioClipName, isLoop));
}

void AudioManager::Add3DAudioClip(std::string_view audioClipName, std::string_view key, Node& parent, bool isLoop) {
    Speaker& speaker = AddSpeaker(parent, key, audioClipName, isLoop);
    speaker.tone().nearDistance = kNearDistance;
    speaker.tone().reach = kFadeOutDistance;
    Register(key, speaker);
}

void AudioManager::Register(std::string_view key, Speaker& speaker) {
    if (!_audioSourceDictionary.emplace(key, &speaker).second) throw Fault("the sound \"{}\" is registered twice", key);
}

Speaker& AudioManager::GetAudioSource(std::string_view key) const {
    const auto found = _audioSourceDictionary.find(key);
    if (found == _audioSourceDictionary.end()) throw Fault("no sound is registered as \"{}\"", key);
    return *found->second;
}

void AudioManager::PlayAudioSource(std::string_view key) {
    if (Speaker& speaker = GetAudioSource(key); HasClip(speaker)) speaker.Play();
}

void AudioManager::StopAudioSource(std::string_view key) {
    if (Speaker& speaker = GetAudioSource(key); HasClip(speaker)) speaker.Silence();
}

void AudioManager::PlayBGM(int index, float pitch) {
    if (index < 0 || index >= std::ssize(_bgmAudioSourceList)) throw Fault("no music is registered as {}", index);
    Speaker& speaker = *_bgmAudioSourceList[index];
    speaker.tone().pitch = pitch;
    speaker.tone().volume = _bgmVolume;
    speaker.tone().isMuted = IsBgmMute();
    speaker.Play();
}

void AudioManager::StopBGM() {
    for (const Ref<Speaker>& speaker : _bgmAudioSourceList) speaker->Silence();
}

void AudioManager::SetBgmVolume(float volume) {
    _bgmVolume = volume;
    for (const Ref<Speaker>& speaker : _bgmAudioSourceList) speaker->tone().volume = volume;
}

void AudioManager::SetSfxVolume(float volume) {
    Listener::SetVolume(volume);
}

bool AudioManager::IsBgmMute() {
    return Store().GetInt(StoredKey::kIsBgmMute) != 0;
}

bool AudioManager::IsSfxMute() {
    return Store().GetInt(StoredKey::kIsSfxMute) != 0;
}

void AudioManager::SetMute(bool isMute) {
    Store().SetInt(StoredKey::kIsBgmMute, isMute ? 1 : 0);
    for (const Ref<Speaker>& speaker : _bgmAudioSourceList) speaker->tone().isMuted = isMute;
}

void AudioManager::SetSfxMute(bool isMute) {
    Store().SetInt(StoredKey::kIsSfxMute, isMute ? 1 : 0);
    SetSfxVolume(isMute ? 0 : 1);
}

void PlaySound(std::string_view key) {
    AudioManager::GetSharedInstance().PlayAudioSource(key);
}

void StopSound(std::string_view key) {
    AudioManager::GetSharedInstance().StopAudioSource(key);
}

void PlayMusic(Music music) {
    StopMusic();
    AudioManager::GetSharedInstance().PlayBGM(Index(music));
}

void StopMusic() {
    AudioManager::GetSharedInstance().StopBGM();
}

}  // namespace ostrela
