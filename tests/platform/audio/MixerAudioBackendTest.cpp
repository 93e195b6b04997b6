// The SDL2_mixer backend on SDL's dummy audio driver: voices start, pause, resume and stop, end by
// themselves, and a voice id whose channel went to a newer voice no longer controls that channel.
// Streamed clips do the same on the music player, one at a time.
#include "platform/audio/AudioClip.h"
#include "platform/audio/MixerAudioBackend.h"

#include "WavBytes.h"
#include "support/LogGuard.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using Engine::MixerAudioBackend;
using Engine::VoiceState;

// A quiet sine of `seconds` at `rate`, mono.
std::shared_ptr<Engine::AudioClip> Tone(const char* name, double seconds, int rate = 44100) {
    // The fraction of a frame is cut off: 0.02 s at 11025 is 220.5, so 220 samples. The peak of
    // 3000 is under a tenth of the 16-bit range.
    std::vector<int16_t> samples(static_cast<size_t>(seconds * rate));
    for (size_t i = 0; i < samples.size(); ++i) {
        samples[i] = static_cast<int16_t>(3000.0 * std::sin(2.0 * 3.14159265 * 440.0 * i / rate));
    }
    return std::make_shared<Engine::AudioClip>(name, rate, 1, std::move(samples));
}

// Waits (up to a generous limit, so a slow machine cannot fail it) until `voice` has ended.
bool EndsWithin(const MixerAudioBackend& audio, Engine::VoiceId voice, std::chrono::seconds limit) {
    // A steady clock, so a change of the system time can neither shorten nor stretch the wait.
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // Polls, because a voice reaches its end while the device plays and not through a call made
    // here. A looping voice would use up the whole limit and give false.
    while (audio.State(voice) != VoiceState::Ended) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// The driver is chosen once, before the first test, because each test constructs its own backend
// and the variable must be set by then.
class MixerBackend : public ::testing::Test {
protected:
    // Headless runs use the dummy driver; ctest sets it, this covers running the binary by hand.
    static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 0); }
};

TEST_F(MixerBackend, PlaysAGeneratedClipPausesResumesAndStops) {
    const char* content = std::getenv("PATHWELL_CONTENT");
    ASSERT_NE(content, nullptr) << "PATHWELL_CONTENT must name the build's content folder";
    const auto clip = Engine::AudioClip::Load(std::filesystem::path(content) / "audio" / "wheel.wav");
    ASSERT_NE(clip, nullptr);
    MixerAudioBackend audio;
    // Waiting comes before any play: until the device is open a one-shot counts as ended at once,
    // and the tests would then depend on how fast it opens.
    ASSERT_TRUE(audio.WaitForDevice());

    // Looped, so the clip cannot run out between two checks and every change of state comes from
    // the calls below.
    const Engine::VoiceId voice = audio.Play(*clip, 0.8f, true);
    EXPECT_EQ(audio.State(voice), VoiceState::Playing);
    audio.Pause(voice);
    EXPECT_EQ(audio.State(voice), VoiceState::Paused);
    audio.SetVolume(voice, 0.0f);
    audio.Resume(voice);
    EXPECT_EQ(audio.State(voice), VoiceState::Playing);
    audio.Stop(voice);
    EXPECT_EQ(audio.State(voice), VoiceState::Ended);
}

TEST_F(MixerBackend, OneShotEndsByItself) {
    MixerAudioBackend audio;
    ASSERT_TRUE(audio.WaitForDevice());
    // Two different rates, so at least one tone does not match the device's rate. The list keeps
    // both clips alive through the loop, as a voice ends when its clip is released.
    const auto clips = {Tone("blip", 0.02), Tone("low_rate_blip", 0.02, 11025)};
    for (const auto& clip : clips) {
        const Engine::VoiceId voice = audio.Play(*clip, 1.0f, false);
        EXPECT_TRUE(EndsWithin(audio, voice, std::chrono::seconds(5))) << clip->Name();
    }
}

TEST_F(MixerBackend, StaleVoiceDoesNotControlTheNextVoiceOnItsChannel) {
    MixerAudioBackend audio;
    ASSERT_TRUE(audio.WaitForDevice());
    const auto clip = Tone("hum", 0.5);
    const Engine::VoiceId old = audio.Play(*clip, 1.0f, true);
    // Frees the channel so that the next voice can take it; the old id is kept on purpose.
    audio.Stop(old);
    const Engine::VoiceId current = audio.Play(*clip, 1.0f, true);

    audio.Pause(old);
    audio.Stop(old);
    // The state is asked by voice id, so a busy channel must not make its former voice look alive.
    EXPECT_EQ(audio.State(old), VoiceState::Ended);
    EXPECT_EQ(audio.State(current), VoiceState::Playing);
}

TEST_F(MixerBackend, PlayWithEveryChannelBusyTakesTheOldestOneShotsChannel) {
    MixerAudioBackend audio;
    ASSERT_TRUE(audio.WaitForDevice());
    const auto clip = Tone("long", 30.0);  // far longer than the test, so no voice ends by itself
    // One loop first (the music), then one-shots on every other channel.
    const Engine::VoiceId music = audio.Play(*clip, 0.1f, true);
    std::vector<Engine::VoiceId> oneShots;
    // Starts at 1 because the music already holds a channel; together they fill exactly
    // CHANNEL_COUNT.
    for (int i = 1; i < MixerAudioBackend::CHANNEL_COUNT; ++i) oneShots.push_back(audio.Play(*clip, 0.1f, false));

    TestSupport::LogGuard log;  // a sound more than the channels is no fault: nothing is logged
    const Engine::VoiceId first = audio.Play(*clip, 0.1f, false);
    // The voice just started is a one-shot too, but the newest, so this loop has to take the
    // channel of oneShots[1] and not that of `first`.
    const Engine::VoiceId second = audio.Play(*clip, 0.1f, true);

    EXPECT_EQ(audio.State(first), VoiceState::Playing);
    EXPECT_EQ(audio.State(second), VoiceState::Playing);
    EXPECT_EQ(audio.State(music), VoiceState::Playing) << "a loop keeps its channel";
    EXPECT_EQ(audio.State(oneShots[0]), VoiceState::Ended) << "the oldest one-shot gave way";
    EXPECT_EQ(audio.State(oneShots[1]), VoiceState::Ended) << "then the next oldest";
    for (size_t i = 2; i < oneShots.size(); ++i) EXPECT_EQ(audio.State(oneShots[i]), VoiceState::Playing) << i;
}

TEST_F(MixerBackend, PlayWithEveryChannelLoopingDropsTheVoiceAndLogsOnce) {
    MixerAudioBackend audio;
    ASSERT_TRUE(audio.WaitForDevice());
    const auto clip = Tone("hum", 0.5);
    std::vector<Engine::VoiceId> voices;
    for (int i = 0; i < MixerAudioBackend::CHANNEL_COUNT; ++i) voices.push_back(audio.Play(*clip, 0.1f, true));

    TestSupport::LogGuard log;
    log.Expect("Every audio channel holds a looping sound; clip hum and any later sound");
    const Engine::VoiceId extra = audio.Play(*clip, 0.1f, true);
    // A one-shot may not push out a loop either. Both calls still return an id that can be asked
    // for its state, and it reads as ended.
    const Engine::VoiceId another = audio.Play(*clip, 0.1f, false);
    EXPECT_EQ(audio.State(extra), VoiceState::Ended);
    EXPECT_EQ(audio.State(another), VoiceState::Ended);
    EXPECT_EQ(log.Lines().size(), 1u) << "not one line per sound";
    // The refused sounds must leave every loop as it was.
    for (Engine::VoiceId voice : voices) EXPECT_EQ(audio.State(voice), VoiceState::Playing) << "voice " << voice;

    audio.StopAll();
    for (Engine::VoiceId voice : voices) EXPECT_EQ(audio.State(voice), VoiceState::Ended) << "voice " << voice;
}

TEST_F(MixerBackend, ReleasingAClipEndsItsVoices) {
    MixerAudioBackend audio;
    ASSERT_TRUE(audio.WaitForDevice());
    auto clip = Tone("hum", 0.5);
    const Engine::VoiceId voice = audio.Play(*clip, 1.0f, true);
    // Play was handed a reference, so this pointer is the only owner and the samples go with it.
    // The voice has to end by then, or the mixer would go on reading freed memory.
    clip.reset();
    EXPECT_EQ(audio.State(voice), VoiceState::Ended);
}

TEST_F(MixerBackend, StreamPausesResumesStopsAndANewStreamEndsTheOneBefore) {
    TestSupport::TempFolder folder;
    const std::string second(44100 * 4, '\x10');  // one second of 16-bit stereo
    auto stream = [&](const char* name, int channels, int rate, const std::string& data) {
        return Engine::AudioClip::OpenStream(folder.Write(name, AudioTestFiles::WavBytes(channels, rate, 16, data)));
    };
    const auto first = stream("first.wav", 2, 44100, second);
    // The same bytes last longer here: 176400 / 2 bytes a frame = 88200 frames, 4 seconds at
    // 22050. This one also differs from the first in channels and rate.
    const auto next = stream("next.wav", 1, 22050, second);
    // 400 bytes are 100 frames, a little over 2 ms.
    const auto blip = stream("blip.wav", 2, 44100, std::string(400, '\x10'));
    ASSERT_TRUE(first && next && blip);
    MixerAudioBackend audio;
    ASSERT_TRUE(audio.WaitForDevice());

    const Engine::VoiceId voice = audio.Play(*first, 0.5f, true);
    const auto hum = Tone("hum", 0.5);
    // An ordinary clip on a mixer channel beside the stream, to show that the two are controlled
    // apart.
    const Engine::VoiceId effect = audio.Play(*hum, 1.0f, true);
    EXPECT_EQ(audio.State(voice), VoiceState::Playing);
    audio.Pause(voice);
    EXPECT_EQ(audio.State(voice), VoiceState::Paused);
    EXPECT_EQ(audio.State(effect), VoiceState::Playing) << "pausing the stream leaves the channels alone";
    audio.Resume(voice);
    EXPECT_EQ(audio.State(voice), VoiceState::Playing);

    // There is one music player, so starting a stream ends the one on it, even a loop.
    const Engine::VoiceId replacing = audio.Play(*next, 1.0f, true);
    EXPECT_EQ(audio.State(voice), VoiceState::Ended);
    EXPECT_EQ(audio.State(replacing), VoiceState::Playing);
    audio.Stop(voice);  // stale: must not stop the stream that replaced it
    EXPECT_EQ(audio.State(replacing), VoiceState::Playing);
    audio.Stop(replacing);
    EXPECT_EQ(audio.State(replacing), VoiceState::Ended);

    const Engine::VoiceId once = audio.Play(*blip, 1.0f, false);
    EXPECT_TRUE(EndsWithin(audio, once, std::chrono::seconds(5))) << "a stream played once ends by itself";
    // The stream is over by now, so what is left to stop is the effect on its channel.
    audio.StopAll();
    EXPECT_EQ(audio.State(effect), VoiceState::Ended);
}

TEST_F(MixerBackend, ReleasingAStreamedClipEndsItsVoiceAndAMissingFileIsLogged) {
    TestSupport::TempFolder folder;
    const std::string samples(4000, '\x10');
    const std::filesystem::path file = folder.Write("loop.wav", AudioTestFiles::WavBytes(2, 44100, 16, samples));
    auto clip = Engine::AudioClip::OpenStream(file);
    ASSERT_NE(clip, nullptr);
    MixerAudioBackend audio;
    ASSERT_TRUE(audio.WaitForDevice());
    const Engine::VoiceId voice = audio.Play(*clip, 1.0f, true);
    EXPECT_EQ(audio.State(voice), VoiceState::Playing);
    // As with a loaded clip, the voice must not outlive the clip it plays.
    clip.reset();
    EXPECT_EQ(audio.State(voice), VoiceState::Ended);

    // Opened again while the file still exists, since opening reads the header; only then is the
    // file removed, so the failure falls to Play.
    auto gone = Engine::AudioClip::OpenStream(file);
    ASSERT_NE(gone, nullptr);
    std::filesystem::remove(file);  // the header was read, the samples can no longer be
    TestSupport::LogGuard log;
    log.Expect("Audio clip could not be streamed: loop: ");
    // The clip's name in the log is the file name without its extension. The failed play still
    // gives an id, and that id is ended.
    EXPECT_EQ(audio.State(audio.Play(*gone, 1.0f, true)), VoiceState::Ended);
}

TEST_F(MixerBackend, UnavailableDeviceLogsAndStaysSilent) {
    // Copied into a string because the setenv below may invalidate the pointer. The variable is
    // set here, as the suite's setup gives it a value when it has none.
    const std::string driver = std::getenv("SDL_AUDIODRIVER");
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    {
        TestSupport::LogGuard log;
        log.Expect("Audio device could not be opened");
        // Built after the driver is changed and gone before it is put back, so the failing name
        // holds for as long as this backend may try to open a device.
        MixerAudioBackend audio;
        EXPECT_FALSE(audio.WaitForDevice());
        const auto clip = Tone("hum", 0.5);
        const Engine::VoiceId voice = audio.Play(*clip, 1.0f, true);
        // Even without a device the caller gets a real id, so it can use and query voices the same
        // way as with sound.
        EXPECT_NE(voice, Engine::NO_VOICE);
        EXPECT_EQ(audio.State(voice), VoiceState::Ended);
        audio.StopAll();
    }
    setenv("SDL_AUDIODRIVER", driver.c_str(), 1);
}

TEST_F(MixerBackend, ReopenedDeviceStillPlaysAClipConvertedForTheFirst) {
    const auto clip = Tone("hum", 0.5);
    {
        // The inner scope destroys the first backend before the second opens its device, while the
        // clip outlives both. Whatever was prepared for the first device must not keep the clip
        // from playing on the second.
        MixerAudioBackend first;
        ASSERT_TRUE(first.WaitForDevice());
        first.Play(*clip, 1.0f, true);
    }
    MixerAudioBackend second;
    ASSERT_TRUE(second.WaitForDevice());
    EXPECT_EQ(second.State(second.Play(*clip, 1.0f, true)), VoiceState::Playing);
}

}  // namespace
