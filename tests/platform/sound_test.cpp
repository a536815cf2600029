#include <cmath>

#include <gmock/gmock.h>

#include "platform/audio/speaker.h"
#include "platform/base/fault.h"
#include "platform/scene/resources.h"
#include "support/game_test.h"

namespace ostrela {
namespace {

class SoundTest : public SandboxTest {
protected:
    Speaker& MakeSpeaker() {
        engine();
        return Node::Create("Speaker").Add<Speaker>(Resources::Load<Sound>("Sounds/SFX/Landing"));
    }

    float PeakOfPlaying(Speaker& speaker) {
        speaker.Play();
        WaitFor("the sound's end", [&] { return !speaker.isPlaying(); });
        float peak = 0;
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
    speaker.tone() = {.nearDistance = 5, .reach = 105};
    EXPECT_NEAR(PeakOfPlaying(speaker) / full, 0.5, 0.05);
    Listener::SetVolume(0);
    EXPECT_EQ(PeakOfPlaying(speaker), 0);
    speaker.tone() = {.ignoresListenerVolume = true};
    EXPECT_NEAR(PeakOfPlaying(speaker) / full, 1, 0.05);
}

TEST_F(SoundTest, WithoutADeviceTheGameIsSilentAfterOneWarning) {
    setenv("ALSOFT_DRIVERS", "none-such", 1);
    options().engine.soundOutput = SoundOutput::Device;
    EXPECT_EQ(PeakOfPlaying(MakeSpeaker()), 0);
    EXPECT_EQ(_log.Count("no sound device"), 1);
    unsetenv("ALSOFT_DRIVERS");
}

TEST_F(SoundTest, ADamagedSoundIsAFaultThatNamesItsFile) {
    engine();
    WriteAsset("Broken.ogg", Resources::ReadFile("Sounds/SFX/Landing.ogg").substr(0, 900));
    EXPECT_THAT([] { Resources::Load<Sound>("Broken"); },
                testing::ThrowsMessage<Fault>(testing::HasSubstr("Broken.ogg")));
}

}  // namespace
}  // namespace ostrela
