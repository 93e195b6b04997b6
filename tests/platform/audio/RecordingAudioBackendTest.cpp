// The recording backend as the audio source will use it: one-shots layered on a loop, mute by
// volume, pause keeping the position, voices ending after their clip's duration, stops.
#include "platform/audio/AudioClip.h"
#include "platform/audio/RecordingAudioBackend.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

namespace {

using Engine::AudioAction;
using Engine::AudioClip;
using Engine::RecordingAudioBackend;
using Engine::VoiceState;

// A silent clip of `seconds` at 1000 frames per second, so durations are exact in frames.
std::shared_ptr<AudioClip> ClipOf(const char* name, double seconds) {
    // The sample vector is filled with zeros; 0.2 s gives 200 frames and 0 s gives a clip with
    // none.
    return std::make_shared<AudioClip>(name, 1000, 1, std::vector<int16_t>(static_cast<size_t>(seconds * 1000)));
}

TEST(RecordingAudioBackend, RecordsEveryCallWithTimeVoiceClipVolumeAndLoop) {
    RecordingAudioBackend audio;
    const auto music = ClipOf("music", 10.0);
    const auto tap = ClipOf("tap", 0.2);

    const Engine::VoiceId loop = audio.Play(*music, 0.8f, true);
    audio.Advance(0.25f);
    const Engine::VoiceId shot = audio.Play(*tap, 0.5f, false);
    audio.SetVolume(loop, 0.0f);
    audio.Advance(0.25f);
    audio.Pause(loop);
    audio.Resume(loop);
    audio.Stop(loop);

    // Each entry holds the time, voice, clip, volume and loop flag as they stand after the call,
    // so pause, resume and stop show the 0.0 set before them and not the 0.8 of the start. The
    // steps of 0.25 are exact in binary, which lets the times be compared for equality.
    const std::vector<RecordingAudioBackend::Entry> expected = {
        {0.0, loop, "music", 0.8f, true, AudioAction::Play},
        {0.25, shot, "tap", 0.5f, false, AudioAction::Play},
        {0.25, loop, "music", 0.0f, true, AudioAction::Volume},
        {0.5, loop, "music", 0.0f, true, AudioAction::Pause},
        {0.5, loop, "music", 0.0f, true, AudioAction::Resume},
        {0.5, loop, "music", 0.0f, true, AudioAction::Stop},
    };
    ASSERT_EQ(audio.Entries().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(audio.Entries()[i], expected[i])
            << "entry " << i << " (" << Engine::AudioActionName(expected[i].action) << ")";
    }
    EXPECT_NE(loop, shot);
    EXPECT_EQ(audio.Time(), 0.5);
}

TEST(RecordingAudioBackend, OneShotEndsAfterItsDurationWhileTheLoopGoesOn) {
    RecordingAudioBackend audio;
    const auto loopClip = ClipOf("wheel", 0.5);
    const auto shotClip = ClipOf("money", 0.3);
    const Engine::VoiceId loop = audio.Play(*loopClip, 1.0f, true);
    const Engine::VoiceId shot = audio.Play(*shotClip, 1.0f, false);

    audio.Advance(0.2f);
    EXPECT_TRUE(audio.IsPlaying(shot));
    audio.Advance(0.2f);
    EXPECT_FALSE(audio.IsPlaying(shot)) << "0.4 s played of a 0.3 s clip";
    EXPECT_EQ(audio.State(shot), VoiceState::Ended);
    // The loop has then run 5.4 s, more than ten rounds of its 0.5 s clip.
    audio.Advance(5.0f);
    EXPECT_TRUE(audio.IsPlaying(loop)) << "a looping voice runs past many durations";
}

TEST(RecordingAudioBackend, MutedVoiceKeepsPlayingAtVolumeZero) {
    RecordingAudioBackend audio;
    const auto clip = ClipOf("music", 2.0);
    const Engine::VoiceId voice = audio.Play(*clip, 0.7f, false);
    audio.SetVolume(voice, 0.0f);
    audio.Advance(1.0f);
    EXPECT_TRUE(audio.IsPlaying(voice));
    audio.SetVolume(voice, 0.7f);
    EXPECT_EQ(audio.Entries().back().volume, 0.7f);
    // Silent and audible time add up: 1 + 1 s reaches the 2 s of the clip, and a voice is over on
    // reaching its duration, not only past it.
    audio.Advance(1.0f);
    EXPECT_FALSE(audio.IsPlaying(voice)) << "muting must not stretch the clip";
}

TEST(RecordingAudioBackend, PausedTimeDoesNotCountTowardsTheEnd) {
    RecordingAudioBackend audio;
    const auto clip = ClipOf("goal", 1.0);
    const Engine::VoiceId voice = audio.Play(*clip, 1.0f, false);
    audio.Advance(0.6f);
    audio.Pause(voice);
    EXPECT_EQ(audio.State(voice), VoiceState::Paused);
    EXPECT_FALSE(audio.IsPlaying(voice));
    audio.Advance(10.0f);
    EXPECT_EQ(audio.State(voice), VoiceState::Paused) << "a paused voice never ends by itself";
    audio.Resume(voice);
    // Only time spent playing counts: 0.6 + 0.3 = 0.9 s of 1 s, with the 10 paused seconds left
    // out. The next 0.2 s makes 1.1 and ends it.
    audio.Advance(0.3f);
    EXPECT_TRUE(audio.IsPlaying(voice)) << "0.9 s played of 1 s";
    audio.Advance(0.2f);
    EXPECT_FALSE(audio.IsPlaying(voice));
}

TEST(RecordingAudioBackend, StoppedOrEndedVoicesIgnorePauseResumeAndVolume) {
    RecordingAudioBackend audio;
    const auto clip = ClipOf("tap", 0.1);
    // Looped, so nothing but the stop can have ended it; the other voice ends by its length, 0.5 s
    // against 0.1 s.
    const Engine::VoiceId stopped = audio.Play(*clip, 1.0f, true);
    audio.Stop(stopped);
    const Engine::VoiceId ended = audio.Play(*clip, 1.0f, false);
    audio.Advance(0.5f);
    // Besides the two finished voices this tries an id that was never handed out and the id that
    // means no voice. None may come back to life or fail.
    for (Engine::VoiceId voice : {stopped, ended, Engine::VoiceId{999}, Engine::NO_VOICE}) {
        audio.Pause(voice);
        audio.Resume(voice);
        audio.SetVolume(voice, 0.5f);
        EXPECT_EQ(audio.State(voice), VoiceState::Ended) << "voice " << voice;
    }
    // The loop finishes with the unknown ids, so the last entry belongs to one of them: a call
    // without effect is still recorded.
    EXPECT_EQ(audio.Entries().back().clip, "") << "an unknown voice has no clip";
}

TEST(RecordingAudioBackend, StopAllStopsEveryLiveVoiceAndRecordsEach) {
    RecordingAudioBackend audio;
    const auto longClip = ClipOf("music", 5.0);
    const auto shortClip = ClipOf("tap", 0.1);
    const Engine::VoiceId first = audio.Play(*longClip, 1.0f, true);
    const Engine::VoiceId finished = audio.Play(*shortClip, 1.0f, false);
    const Engine::VoiceId paused = audio.Play(*longClip, 1.0f, false);
    audio.Pause(paused);
    audio.Advance(0.5f);
    // Drops the plays and the pause, so that only what StopAll records is counted. The voices
    // themselves go on.
    audio.ClearEntries();

    audio.StopAll();

    ASSERT_EQ(audio.Entries().size(), 2u) << "the voice that already ended gets no stop";
    // Stops come in the order the voices were started, and a paused voice counts as live.
    EXPECT_EQ(audio.Entries()[0].voice, first);
    EXPECT_EQ(audio.Entries()[1].voice, paused);
    for (Engine::VoiceId voice : {first, finished, paused}) EXPECT_EQ(audio.State(voice), VoiceState::Ended);
}

TEST(RecordingAudioBackend, VolumeIsClampedToTheAudibleRange) {
    struct Case {
        const char* name;
        float requested;
        float recorded;
    };
    // Not a number needs its own case: each comparison with it is false, so a plain clamp can let
    // it through. It has to come out as silence.
    const Case cases[] = {
        {"in range", 0.4f, 0.4f},
        {"one-shot scaled above full", 1.5f, 1.0f},
        {"negative", -0.2f, 0.0f},
        {"not a number", std::numeric_limits<float>::quiet_NaN(), 0.0f},
    };
    const auto clip = ClipOf("tap", 1.0);
    for (const Case& c : cases) {
        // A new backend for each case, so the last entry can only be this case's play.
        RecordingAudioBackend audio;
        audio.Play(*clip, c.requested, false);
        EXPECT_EQ(audio.Entries().back().volume, c.recorded) << c.name;
    }
}

TEST(RecordingAudioBackend, EmptyClipEndsAtOnceEvenWhenLooping) {
    RecordingAudioBackend audio;
    const auto empty = ClipOf("empty", 0.0);
    // A loop of no frames would repeat without ever moving on, so it has to count as ended from
    // the start. It still gets an id like any other voice.
    const Engine::VoiceId voice = audio.Play(*empty, 1.0f, true);
    EXPECT_NE(voice, Engine::NO_VOICE);
    EXPECT_EQ(audio.State(voice), VoiceState::Ended);
    // Advancing past such a voice must also return and leave it ended.
    audio.Advance(1.0f);
    EXPECT_EQ(audio.State(voice), VoiceState::Ended);
}

}  // namespace
