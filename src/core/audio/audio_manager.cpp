/*
 * Keeps a table from string keys to speakers and plays the sound effects through it. Registering a
 * sound makes a speaker on a node of its own and files it under the key. The methods that play or
 * adjust a sound look it up through Playable, which tells an unknown key, a Fault, from a known
 * key without a sound, which is logged and skipped. Sounds without a key use the manager's spare
 * speaker or a short-lived node. The stored effects switch works on the shared listener's volume,
 * which a speaker can be told to ignore.
 */
#include "core/audio/audio_manager.h"

#include "core/data/data_ids.h"
#include "platform/audio/speaker.h"
#include "platform/base/fault.h"
#include "platform/base/log.h"
#include "platform/scene/resources.h"
#include "platform/storage/settings_store.h"

namespace ostrela {
namespace {

// An effect that has a place is at full volume within the first distance and silent beyond the second.
constexpr float kNearDistance = 5;
constexpr float kFadeOutDistance = 100;
// A sound of its own in the world outlasts its clip by this much.
constexpr float kSimple3DSoundLinger = 1;

// A missing sound is no reason to stop the game: its speaker stays silent.
std::shared_ptr<Sound> LoadClip(std::string_view path) {
    // Exists is asked for the file name with its extension, while Load takes the path without it.
    return Resources::Exists(fmt::format("{}.ogg", path)) ? Resources::Load<Sound>(path) : nullptr;
}

Speaker& AddSpeaker(Node& parent, std::string_view name, std::string_view path, bool isLoop) {
    // A node and speaker for each sound let two keys sound at once. For keyed sounds the node's
    // name is the key, which HasClip relies on for its log line.
    Speaker& speaker = Node::Create(std::string(name), &parent).Add<Speaker>(LoadClip(path));
    speaker.tone().loops = isLoop;
    return speaker;
}

bool HasClip(const Speaker& speaker) {
    if (!speaker.sound()) Log::Debug("key : {}\tAudioClip is null", speaker.node().name());
    return speaker.sound() != nullptr;
}

}  // namespace

// The manager's own speaker is the spare one for the sounds that have no key.
AudioManager& AudioManager::GetSharedInstance() {
    if (_audioManager) return *_audioManager;
    Node& node = Node::Create("AudioManager");
    _audioManager = &node.Add<AudioManager>();
    // PlaySimpleSound fetches this speaker from the manager's own node; the registered sounds sit
    // on nodes of their own and cannot be mistaken for it.
    node.Add<Speaker>(nullptr);
    return *_audioManager;
}

void AudioManager::OnStart() {
    // Writing the switch back looks idle, but SetSfxMute also sets the listener's volume, which
    // has to be brought into line with the stored value.
    SetSfxMute(IsSfxMute());
}

// Music ignores the listener, so that the effects' switch and the listener's pause leave it alone.
Speaker& AudioManager::AddBgmAudioClip(std::string_view audioClipName, bool isLoop) {
    Speaker& speaker = AddSpeaker(node(), "Music", audioClipName, isLoop);
    speaker.tone().ignoresListenerVolume = true;
    speaker.tone().ignoresListenerPause = true;
    _bgmAudioSourceList.emplace_back(&speaker);
    return speaker;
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

void AudioManager::Add3DAudioClip(std::string_view audioClipName, std::string_view key, Vec3 position, bool isLoop) {
    Speaker& speaker = AddSpeaker(node(), key, audioClipName, isLoop);
    speaker.node().SetPosition(position);
    Register(key, speaker);
}

// Despite its name this changes a keyed sound, not a music track, and it does not start it. The
// reach is cleared too, so a key registered at the hero loses the 100 it was given there.
void AudioManager::ChangeBGM(std::string_view audioClipName, std::string_view key, bool isLoop) {
    Speaker& speaker = GetAudioSource(key);
    speaker.SetSound(LoadClip(audioClipName));
    speaker.tone().loops = isLoop;
    speaker.tone().reach = 0;
    speaker.node().SetName(std::string(key));
}

void AudioManager::Register(std::string_view key, Speaker& speaker) {
    // The first speaker keeps the key, and a duplicate throws. The sound table can therefore be
    // registered once per manager: a second pass would stop at its first effect.
    if (!_audioSourceDictionary.emplace(key, &speaker).second) throw Fault("the sound \"{}\" is registered twice", key);
}

void AudioManager::Remove3DAudioClip(std::string_view keyname) {
    // An unknown key is ignored here, unlike in GetAudioSource. Once removed, a key may be
    // registered again; playing it before that is a Fault.
    if (const auto found = _audioSourceDictionary.find(keyname); found != _audioSourceDictionary.end()) {
        _audioSourceDictionary.erase(found);
    }
}

Speaker& AudioManager::GetAudioSource(std::string_view key) const {
    const auto found = _audioSourceDictionary.find(key);
    if (found == _audioSourceDictionary.end()) throw Fault("no sound is registered as \"{}\"", key);
    return *found->second;
}

Speaker* AudioManager::Playable(std::string_view key) const {
    Speaker& speaker = GetAudioSource(key);
    return HasClip(speaker) ? &speaker : nullptr;
}

void AudioManager::PlayAudioSource(std::string_view key) {
    if (Speaker* speaker = Playable(key)) speaker->Play();
}

void AudioManager::StopAudioSource(std::string_view key) {
    if (Speaker* speaker = Playable(key)) speaker->Silence();
}

void AudioManager::PauseAudioSource(std::string_view key) {
    StopAudioSource(key);
}

void AudioManager::SetVolume(std::string_view key, float volume) {
    // Without a sound the value is dropped, not kept, so a volume set before ChangeBGM supplies
    // the sound has to be set again.
    if (Speaker* speaker = Playable(key)) speaker->tone().volume = volume;
}

void AudioManager::SetPitch(std::string_view key, float pitch) {
    if (Speaker* speaker = Playable(key)) speaker->tone().pitch = pitch;
}

void AudioManager::SetLoop(std::string_view key, bool isLooping) {
    if (Speaker* speaker = Playable(key)) speaker->tone().loops = isLooping;
}

bool AudioManager::GetIsAudioSourcePlaying(std::string_view key) {
    const Speaker* speaker = Playable(key);
    return speaker && speaker->isPlaying();
}

void AudioManager::PlaySimpleSound(std::string_view path, float vol, bool ignoreListenerVolume) {
    PlaySimpleSound(Resources::Load<Sound>(path), vol, ignoreListenerVolume);
}

void AudioManager::PlaySimpleSound(std::shared_ptr<Sound> sound, float vol, bool ignoreListenerVolume) {
    auto& spare = node().Get<Speaker>();
    spare.SetSound(std::move(sound));
    // Assigning a whole tone also returns the fields not named here to their defaults, so nothing
    // carries over from the previous sound. There is one spare speaker, and a second simple sound
    // takes it over from the first.
    spare.tone() = {.volume = vol, .ignoresListenerVolume = ignoreListenerVolume};
    spare.Play();
}

void AudioManager::PlaySimple3DSound(std::string_view path, Vec3 position) {
    Node& place = Node::Create(std::string(path));
    place.SetPosition(position);
    Speaker& speaker = place.Add<Speaker>(Resources::Load<Sound>(path));
    speaker.Play();
    // The sound must have loaded, as its length is read here. A clip of 2.5 seconds has its node
    // destroyed after 3.5.
    place.Destroy(speaker.sound()->seconds() + kSimple3DSoundLinger);
}

void AudioManager::SetSfxVolume(float volume) {
    Listener::SetVolume(volume);
}

void AudioManager::SetListenerVolume(float volume) {
    // This sets the same value as SetSfxVolume, so the later call of the two wins.
    Listener::SetVolume(volume);
}

void AudioManager::SetPauseListener(bool isPause) {
    Listener::SetPaused(isPause);
}

bool AudioManager::IsSfxMute() {
    return Store().GetInt(StoredKey::kIsSfxMute) != 0;
}

void AudioManager::SetSfxMute(bool isMute) {
    Store().SetInt(StoredKey::kIsSfxMute, isMute ? 1 : 0);
    // Switching the effects on again gives full volume, not the volume that was set before muting.
    SetSfxVolume(isMute ? 0 : 1);
}

// If no manager exists yet this makes one, but with an empty table, so the sounds must be
// registered before the first call.
void PlaySound(std::string_view key) {
    AudioManager::GetSharedInstance().PlayAudioSource(key);
}

void StopSound(std::string_view key) {
    AudioManager::GetSharedInstance().StopAudioSource(key);
}

}  // namespace ostrela
