/*
 * Lists the game's sound effects and registers them, with the four music tracks, on the
 * AudioManager. A row's key is what the playing code asks for and its file is what is loaded; the
 * two often differ in spelling, so a key must be copied exactly as it stands. The kind decides
 * whether the speaker hangs on the hero or the manager, and whether it loops.
 */
#include "core/audio/sound_table.h"

#include <fmt/core.h>

#include "core/audio/audio_manager.h"

namespace ostrela {
namespace {

using enum SoundEffect::Kind;

// The two monster hits share a file and have a key each, so that they can sound together.
constexpr SoundEffect kEffects[] = {
    {"Button", "Button", Flat},
    {"Teleport", "Teleport", Flat},
    {"Jump", "JUMP", AtHero},
    {"Landing", "Landing", AtHero},
    {"AttackNormal", "AttackNormal", AtHero},
    {"FatalitySwing", "FatalitySwing", AtHero},
    {"FatalityEffect", "FatalityEffect", AtHero},
    {"Monster Hit1", "MonsterHit1", AtHero},
    {"Monster Hit2", "MonsterHit1", AtHero},
    {"FrogAttack", "FrogAttack", AtHero},
    {"FrogDeath", "FrogDeath", AtHero},
    {"Skeleton Attack", "SkeletonAttack", AtHero},
    {"Skeleton Death", "SkeletonDeath", AtHero},
    {"GoblinAttack", "GoblinAttack", AtHero},
    {"GoblinDeath", "GoblinDeath", AtHero},
    {"MonsterPortalClose", "MonsterPortalClose", AtHero},
    {"MonsterPortalOpen", "MonsterPortalOpen", AtHero},
    {"CoinGet", "CoinGet", AtHero},
    {"LevelUp", "LevelUp", Flat},
    {"GetItem", "GetItem", Flat},
    {"Minotaur Entrance", "MinotaurAppear", Flat},
    {"Minotaur Attack", "MinotaurAttack", Flat},
    {"Minotaur Escape", "MinotaurEscape", Flat},
    {"Minotaur Kill", "MinotaurKill", Flat},
    {"Chest Fall", "ChestFall", Flat},
    {"Chest Get", "ChestGet", Flat},
    {"Chest Open", "ChestOpen", Flat},
    {"Death", "Death", AtHero},
    {"Destroy Platform", "DestoryPlatform", Flat},
    {"Quest Progress", "Quest", Flat},
    {"Quest Clear", "QuestClear", Flat},
    {"Result", "Result", Flat},
    {"Rise Platform", "RisePlatform", Flat},
    {"Shrine Get", "ShrineGet", Flat},
    {"DeathFall", "DeathFall", AtHero},
    {"Equip", "Equip", Flat},
    {"GemExpUp", "GemExpUp", Looping},
    {"GemLvUp", "GemLvUp", Flat},
    {"GemGet", "GemGet", Flat},
    {"Warnning", "Warring", Flat},
    {"Spin", "Spin", Looping},
    {"SpinStop", "SpinStop", Flat},
    {"SpinGet", "SpinGet", Flat},
    {"TicketGet", "TicketGet", Flat},
};

}  // namespace

// The span points into a constant array that lasts as long as the program, so callers may keep it.
std::span<const SoundEffect> SoundEffects() {
    return kEffects;
}

void AudioManager::RegisterSoundTable(Node& hero) {
    // These four calls must keep the order of the Music enum, because PlayMusic turns a track into
    // its index: Lobby is 0 and plays MainBgm, Death is 3 and plays DieBgm, the one track that
    // does not loop.
    AddBgmAudioClip("Sounds/BGM/MainBgm", true);
    AddBgmAudioClip("Sounds/BGM/InGameBgm", true);
    AddBgmAudioClip("Sounds/BGM/BossBgm", true);
    AddBgmAudioClip("Sounds/BGM/DieBgm", false);
    for (const SoundEffect& effect : kEffects) {
        const std::string path = fmt::format("Sounds/SFX/{}", effect.file);
        if (effect.kind == AtHero) {
            // "Monster Hit2", for example, loads Sounds/SFX/MonsterHit1 onto a child node of the
            // hero, from where it fades with distance. Sounds of this kind do not loop.
            Add3DAudioClip(path, effect.key, hero, false);
        } else {
            // Flat and Looping differ only in this last argument: GemExpUp repeats until it is
            // stopped, while GemLvUp plays once.
            Add2DAudioClip(path, effect.key, effect.kind == Looping);
        }
    }
}

}  // namespace ostrela
