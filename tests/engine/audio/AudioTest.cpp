/*
 * Checks how long an AudioSource counts as playing, and that its samples reach the sound device.
 * Most tests need no device: they count frames against the length stated in the clip. The last one
 * has SDL write its output to a file and watches the end of that recording, while the mixing goes
 * on without any Step.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Time.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include <fstream>
#include <thread>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class AudioTest : public EngineTest {
protected:
    // The source is declared further down, but members are initialised before this body runs. The
    // clip's half second is all that these tests use; its file is never opened.
    AudioTest() { source->clip = std::make_shared<Sound>(Sound{"Sounds/Half", "never read", 0.5f}); }

    // Gives up after 1000 frames, so a source that never ends fails a test instead of hanging it.
    int FramesUntilOver()
    {
        int frames = 0;
        for (; source->IsPlaying() && frames < 1000; ++frames)
            Step();
        return frames;
    }

    const Ref<AudioSource> source = Node::Create("voice")->Add<AudioSource>();
};

TEST_F(AudioTest, ASoundLastsItsLengthInRealTimeAfterItsDelay)
{
    Time::SetScale(0);
    source->Play();
    EXPECT_THAT(Audio::PlayingSounds(), ElementsAre("Sounds/Half"));
    // Half a second at 60 frames a second, although game time stands still.
    EXPECT_EQ(FramesUntilOver(), 30);
    EXPECT_THAT(Audio::PlayingSounds(), IsEmpty());

    source->Play(0.25f);
    // During the delay the source counts as playing but is not yet heard. The 0.25 s add 15 frames
    // to the 30.
    EXPECT_THAT(Audio::PlayingSounds(), IsEmpty());
    EXPECT_EQ(FramesUntilOver(), 45);
}

TEST_F(AudioTest, PausesKeepThePlace)
{
    source->Play();
    Step(10);
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    Step(60);
    source->Resume();

    Audio::SetPaused(Audio::PauseReason::Covered, true);
    // Pausing and resuming the engine must not lift the other reason for the pause.
    engine.SetPaused(true);
    engine.SetPaused(false);
    Step(60);
    // A pause of all audio leaves the source playing but unheard, unlike its own Pause.
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_THAT(Audio::PlayingSounds(), IsEmpty());
    Audio::SetPaused(Audio::PauseReason::Covered, false);
    // 10 of the 30 frames had played, and neither pause used up any of the rest.
    EXPECT_EQ(FramesUntilOver(), 20);

    source->Pause();
    source->Resume();
    EXPECT_FALSE(source->IsPlaying()) << "resuming does not bring back what has ended";
}

TEST_F(AudioTest, ALoopGoesOnUntilItsSourceIsGone)
{
    source->loop = true;
    source->Play();
    // Starts the same source over; it must not be heard twice.
    source->Play();
    // More than three times the length of the clip.
    Step(100);
    EXPECT_THAT(Audio::PlayingSounds(), ElementsAre("Sounds/Half"));
    source->SetNodeActive(false);
    // Switching the node off ends the sound for good; switching it on does not bring it back.
    source->SetNodeActive(true);
    EXPECT_FALSE(source->IsPlaying());

    source->Play();
    source->GetNode().Destroy();
    Step();
    EXPECT_THAT(Audio::PlayingSounds(), IsEmpty());
}

TEST_F(AudioTest, WithoutADeviceTheGameIsSilentAndGoesOn)
{
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    EXPECT_FALSE(Audio::OpenDevice());
    // The environment belongs to the whole process, so later tests would see this too.
    unsetenv("SDL_AUDIODRIVER");
    source->Play();
    EXPECT_EQ(FramesUntilOver(), 30);
}

// Whether the device's recording comes to end in sound, or in a good stretch of silence.
bool ComesToEndIn(bool sound, const std::string& recording)
{
    // Waits up to 2000 times 5 ms, about ten seconds, because the device writes at its own pace.
    for (int attempt = 0; attempt < 2000; ++attempt) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        std::string tail(8192, 0);
        std::ifstream file(recording, std::ios::binary);
        // While the recording is shorter than the tail, the seek fails and so does the read. That
        // attempt then counts for neither sound nor silence.
        file.seekg(-std::ssize(tail), std::ios::end).read(tail.data(), std::ssize(tail));
        // One byte that is not zero makes it sound; silence needs all 8192 to be zero.
        if (file && (tail.find_first_not_of('\0') != std::string::npos) == sound)
            return true;
    }
    return false;
}

TEST_F(AudioTest, SamplesReachTheDeviceAndPausingSilencesThem)
{
    const std::string recording = dataFolder.Path() + "/device.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    ASSERT_TRUE(Audio::OpenDevice());
    unsetenv("SDL_AUDIODRIVER");

    // A header for 1024 bytes of 16-bit mono at 44.1 kHz, and a steady level.
    using namespace std::string_literals;
    // The s suffix keeps the zero bytes: as a plain C string the header would end at the first
    // one.
    std::ofstream(dataFolder.Path() + "/hum.wav", std::ios::binary)
        << "RIFF\x24\4\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x44\xAC\0\0\x88\x58\1\0\2\0\x10\0data\0\4\0\0"s
        << std::string(1024, '\x10');
    // 1024 bytes are 512 samples, which last 0.012 s at 44.1 kHz.
    std::ofstream(dataFolder.Path() + "/sounds.json") << R"({"Sounds/Hum": {"file": "hum.wav", "seconds": 0.012}})";
    Content::SetFolder(dataFolder.Path());

    EXPECT_FALSE(Content::Find<Sound>("Sounds/Unheard"));
    source->clip = Content::Load<Sound>("Sounds/Hum");
    // A single pass of 12 ms would be followed by silence and easily missed.
    source->loop = true;
    source->Play();
    EXPECT_TRUE(ComesToEndIn(true, recording));
    engine.SetPaused(true);
    // A paused game still feeds the device, but with zeros, so the recording goes on growing.
    EXPECT_TRUE(ComesToEndIn(false, recording));
    engine.SetPaused(false);
    EXPECT_TRUE(ComesToEndIn(true, recording));
    source->Stop();
    EXPECT_TRUE(ComesToEndIn(false, recording));
}

} // namespace
