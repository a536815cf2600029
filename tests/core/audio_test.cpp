/*
 * Plays the game's effects and music into a recording instead of a loudspeaker and judges the
 * samples by their numbers. Listen cuts out the stretch to be judged, Peak tells loud from silent,
 * and SharpestBend finds clicks where a loop starts over. The recording is interleaved stereo,
 * which the helpers rely on when they step through it or cut it.
 */
#include <algorithm>
#include <cmath>
#include <span>

#include "core/audio/audio_manager.h"
#include "core/audio/sound_table.h"
#include "platform/audio/mixer.h"
#include "platform/audio/speaker.h"
#include "platform/base/enum_names.h"
#include "platform/scene/resources.h"
#include "support/game_test.h"

namespace ostrela {
namespace {

using Samples = std::span<const float>;

// The two limits lie far apart on purpose: a sound has to exceed the upper one to pass as audible,
// while anything above the lower one already counts as not silent.
constexpr float kAudible = 0.05f;
constexpr float kSilent = 0.0001f;

float Peak(Samples samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

// The sharpest bend of either channel's curve, which is what a click is.
float SharpestBend(Samples stereo) {
    float bend = 0;
    // Left and right samples alternate, so i - 2 and i - 4 are the two preceding samples of the
    // same channel. A steady rise of 0, 0.1, 0.2 gives 0.2 - 0.2 + 0 = 0, while a jump of 0, 0.1,
    // 0.8 gives 0.6. Fewer than five samples give 0.
    for (size_t i = 4; i < stereo.size(); ++i)
        bend = std::max(bend, std::abs(stereo[i] - 2 * stereo[i - 2] + stereo[i - 4]));
    return bend;
}

Samples Between(Samples stereo, float from, float to) {
    // The cast cuts to whole frames before the doubling, so a piece always begins with a left
    // sample. The end must lie within the recording, since subspan does not check it.
    const auto offset = [](float seconds) { return 2 * static_cast<size_t>(seconds * Mixer::kRecordingRate); };
    return stereo.subspan(offset(from), offset(to) - offset(from));
}

class AudioTest : public SandboxTest {
protected:
    void SetUp() override {
        // Has to be set before LoadSounds, which loads a scene and so needs the running engine.
        options().engine.soundOutput = SoundOutput::Recorded;
        LoadSounds();
    }

    void LoadSounds() {
        LoadScene("");
        Audio().RegisterSoundTable(Node::Create("Hero"));
    }
    static AudioManager& Audio() { return AudioManager::GetSharedInstance(); }

    std::vector<float> Listen(float seconds) {
        // The first call throws away what was recorded until now, so the result holds only the
        // wait that follows.
        engine().mixer().TakeRecording();
        Wait(seconds);
        return engine().mixer().TakeRecording();
    }
    // Lets the mixer's own short fade pass first.
    bool IsHeard() {
        Wait(0.1f);
        // Compares with the lower limit, so that a faint remainder of a muted or stopped sound
        // also counts as heard.
        return Peak(Listen(0.5f)) > kSilent;
    }

    // Listens to a loop that has just been started until it is past its seam.
    void ExpectSeamlessLoop(float length) {
        constexpr float kSeam = 0.001f;
        // The extra tenth of a second covers the windows after the seam, which reach up to length
        // + 0.01.
        const std::vector<float> heard = Listen(length + 0.1f);
        // The measure is what comes just before the seam, because a downbeat follows it.
        const Samples before = Between(heard, length - 0.02f, length - kSeam);
        EXPECT_GT(Peak(heard), kAudible);
        EXPECT_LT(Peak(heard), 1);
        EXPECT_LE(SharpestBend(Between(heard, length - kSeam, length + kSeam)), 2 * SharpestBend(before)) << "a click";
        // One window of 10 ms lies on either side of the seam. For a loop of 8 seconds they are
        // 7.99 to 8.00 and 8.00 to 8.01, and each must reach a fiftieth of the peak just before
        // the seam.
        for (const float side : {length - 0.01f, length}) {
            EXPECT_GT(Peak(Between(heard, side, side + 0.01f)), 0.02f * Peak(before)) << "a gap";
        }
    }
};

TEST_F(AudioTest, EveryEffectIsAudibleAndUnclippedAndEndsOrLoopsWithoutASeam) {
    for (const SoundEffect& effect : SoundEffects()) {
        SCOPED_TRACE(effect.key);
        const Speaker& speaker = Audio().GetAudioSource(effect.key);
        // Stops the test here, because the sound is dereferenced for its length below.
        ASSERT_TRUE(speaker.sound());
        PlaySound(effect.key);
        if (effect.kind == SoundEffect::Kind::Looping) {
            ExpectSeamlessLoop(speaker.sound()->seconds());
            StopSound(effect.key);
        } else {
            const float peak = Peak(Listen(speaker.sound()->seconds()));
            EXPECT_GT(peak, kAudible);
            EXPECT_LT(peak, 1);
        }
        // A loop must fall silent through StopSound, but a single effect by itself once its own
        // length has passed.
        EXPECT_FALSE(IsHeard());
    }
}

TEST_F(AudioTest, TheThemesLoopWithoutASeamAndTheLamentEnds) {
    const auto length = [](const char* name) {
        return Resources::Load<Sound>(fmt::format("Sounds/BGM/{}", name))->seconds();
    };
    for (const auto& [music, name] :
         {std::pair{Music::Lobby, "MainBgm"}, {Music::Run, "InGameBgm"}, {Music::Boss, "BossBgm"}}) {
        SCOPED_TRACE(name);
        PlayMusic(music);
        ExpectSeamlessLoop(length(name));
    }
    PlayMusic(Music::Death);
    const float peak = Peak(Listen(length("DieBgm")));
    EXPECT_GT(peak, kAudible);
    EXPECT_LT(peak, 1);
    // No theme was stopped before the next began, so silence here also shows that none of them
    // plays on underneath.
    EXPECT_FALSE(IsHeard());
}

TEST_F(AudioTest, EachMuteSwitchSilencesItsOwnSoundsAlsoAfterARestart) {
    const auto expectHeard = [this](bool isMusicHeard, bool areEffectsHeard) {
        PlayMusic(Music::Run);
        EXPECT_EQ(IsHeard(), isMusicHeard);
        // With the music stopped, what IsHeard finds next can only come from the effect.
        StopMusic();
        for (const char* key : {"Result", "DeathFall"}) {
            PlaySound(key);
            EXPECT_EQ(IsHeard(), areEffectsHeard) << key;
            StopSound(key);
        }
    };
    // The second pass turns both switches round. Its music starts while still muted from the first
    // pass, and must become audible when the mute is lifted.
    for (const bool mutesMusic : {true, false}) {
        PlayMusic(Music::Run);
        Audio().SetMute(mutesMusic);
        Audio().SetSfxMute(!mutesMusic);
        EXPECT_EQ(IsHeard(), !mutesMusic) << "the music that was already playing";
        expectHeard(!mutesMusic, mutesMusic);
        Quit();
        // Nothing sets the switches again after the restart, so the results rest on the stored
        // ones.
        LoadSounds();
        expectHeard(!mutesMusic, mutesMusic);
    }
}

// Nothing in the game pauses the listener yet; the music must sound on through it, and the effects go on afterwards.
TEST_F(AudioTest, APausedListenerHoldsTheEffectsButNotTheMusic) {
    PlaySound("Spin");
    Audio().SetPauseListener(true);
    EXPECT_FALSE(IsHeard());
    PlayMusic(Music::Run);
    EXPECT_TRUE(IsHeard());
    // Stops the music so that the sound heard after the pause can only be the held effect.
    StopMusic();
    Audio().SetPauseListener(false);
    EXPECT_TRUE(IsHeard());
    EXPECT_TRUE(Audio().GetIsAudioSourcePlaying("Spin"));
}

TEST_F(AudioTest, AFadedInTrackRisesFromSilenceToItsVolume) {
    PlayMusic(Music::Boss);
    const float plain = Peak(Listen(0.2f));
    StopMusic();
    Audio().PlayBgmWithFadeIn(Index(Music::Boss), 2);
    const float faded = Peak(Listen(0.2f));
    EXPECT_GT(plain, kAudible);
    // Both recordings cover the same opening 0.2 seconds of the track. A straight rise over two
    // seconds would be at a tenth by then, and the limit of 0.3 leaves some room.
    EXPECT_LT(faded, 0.3f * plain);
    // Together with the 0.2 seconds already heard, this passes the end of the fade.
    Wait(2);
    EXPECT_GT(Peak(Listen(0.5f)), kAudible);
}

}  // namespace
}  // namespace ostrela
