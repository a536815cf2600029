/*
 * The tests play a sound through a recorded, missing or real sound output and check the samples,
 * the log or standard error. The output is chosen in the options before the engine is first asked
 * for. Tests that alter the environment do so in a child process or undo it afterwards.
 */
#include <cmath>
#include <filesystem>

#include <alsa/asoundlib.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "driver/temporary_directory.h"
#include "platform/audio/library_messages.h"
#include "platform/audio/mixer.h"
#include "platform/audio/speaker.h"
#include "platform/base/fault.h"
#include "platform/scene/resources.h"
#include "support/game_test.h"

namespace ostrela {
namespace {

class SoundTest : public SandboxTest {
protected:
    Speaker& MakeSpeaker() {
        // The call is made for its effect: the engine has to exist before a node is created and a
        // sound is loaded.
        engine();
        return Node::Create("Speaker").Add<Speaker>(Resources::Load<Sound>("Sounds/SFX/Landing"));
    }

    float PeakOfPlaying(Speaker& speaker) {
        speaker.Play();
        WaitFor("the sound's end", [&] { return !speaker.isPlaying(); });
        float peak = 0;
        // Taking the recording also empties it; otherwise a loud earlier play would still count in
        // the next peak. No samples give a peak of 0.
        for (const float sample : engine().mixer().TakeRecording()) peak = std::max(peak, std::abs(sample));
        return peak;
    }
};

TEST_F(SoundTest, VolumeAndDistanceShapeWhatIsHeard) {
    options().engine.soundOutput = SoundOutput::Recorded;
    Speaker& speaker = MakeSpeaker();
    const float full = PeakOfPlaying(speaker);
    EXPECT_GT(full, 0.05f);

    Node::Create("Ears").Add<Listener>().node().SetPosition({0, 0, 55});
    // At 55 the listener is halfway between 5 and 105: (55 - 5) / (105 - 5) = 0.5, so half the
    // peak is left.
    speaker.tone() = {.nearDistance = 5, .reach = 105};
    EXPECT_NEAR(PeakOfPlaying(speaker) / full, 0.5, 0.05);
    Listener::SetVolume(0);
    EXPECT_EQ(PeakOfPlaying(speaker), 0);
    // The assignment replaces the whole tone, so the distances set above return to their defaults
    // and the full peak is back.
    speaker.tone() = {.ignoresListenerVolume = true};
    EXPECT_NEAR(PeakOfPlaying(speaker) / full, 1, 0.05);
}

// Recording reaches for no sound server. Where the login gave its client no runtime directory, it would leave one
// in the temporary directory and a link to it among the home's settings.
TEST_F(SoundTest, ARecordingLeavesNothingInTheTemporaryOrHomeDirectory) {
    const TemporaryDirectory directory;
    const pid_t child = fork();
    // The variables change in the child alone. The mixer has a block of its own because _exit
    // would not run its destructor, and the directory is to be judged after it has closed.
    if (child == 0) {
        for (const char* variable : {"TMPDIR", "HOME"}) setenv(variable, directory.path().c_str(), 1);
        for (const char* variable : {"XDG_RUNTIME_DIR", "XDG_CONFIG_HOME"}) unsetenv(variable);
        { const Mixer mixer(SoundOutput::Recorded); }
        _exit(0);
    }
    waitpid(child, nullptr, 0);
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(directory.path())) {
        left.push_back(entry.path().filename());
    }
    EXPECT_THAT(left, testing::IsEmpty());
}

TEST_F(SoundTest, WithoutADeviceTheGameIsSilentAfterOneWarning) {
    // OpenAL Soft reads its list of backends from this variable, and a name it does not know
    // leaves it with none. The sound must still come to an end, or the wait for it would fail.
    setenv("ALSOFT_DRIVERS", "none-such", 1);
    options().engine.soundOutput = SoundOutput::Device;
    EXPECT_EQ(PeakOfPlaying(MakeSpeaker()), 0);
    EXPECT_EQ(_log.Count("no sound device"), 1);
    unsetenv("ALSOFT_DRIVERS");
}

// While the device opens, ALSA prints nothing of its own. What it said reaches the log: a debug line where the game's
// warning explains it, a warning where it cannot. Afterwards ALSA prints its errors as before.
TEST_F(SoundTest, TheSoundLibrariesLinesGoToTheLogAsTheGameJudgesThem) {
    const auto openNoDevice = [] {
        snd_pcm_t* pcm = nullptr;
        EXPECT_LT(snd_pcm_open(&pcm, "ostrela-no-such-device", SND_PCM_STREAM_PLAYBACK, 0), 0);
    };
    for (const bool isExplained : {true, false}) {
        SCOPED_TRACE(isExplained ? "explained" : "unexplained");
        const Log::Recording log;
        testing::internal::CaptureStderr();
        {
            // ALSA's lines are held back while this object lives, so the failed open has to fall
            // within its scope.
            const LibraryMessages messages;
            openNoDevice();
            messages.Write(isExplained);
        }
        const std::string printed = testing::internal::GetCapturedStderr();
        EXPECT_EQ(log.Count("Unknown PCM ostrela-no-such-device"), 1);
        EXPECT_THAT(printed, testing::Not(testing::HasSubstr("ALSA lib")));
        EXPECT_EQ(printed.find("warning: ALSA") != printed.npos, !isExplained) << printed;
    }
    testing::internal::CaptureStderr();
    openNoDevice();
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("ALSA lib"));
}

TEST_F(SoundTest, ADamagedSoundIsAFaultThatNamesItsFile) {
    engine();
    // The first 900 bytes keep the beginning of a real sound and break off after it.
    WriteAsset("Broken.ogg", Resources::ReadFile("Sounds/SFX/Landing.ogg").substr(0, 900));
    EXPECT_THAT([] { Resources::Load<Sound>("Broken"); },
                testing::ThrowsMessage<Fault>(testing::HasSubstr("Broken.ogg")));
}

}  // namespace
}  // namespace ostrela
