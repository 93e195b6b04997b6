/*
 * Checks what an AudioSource asks of the audio system, using a backend that records calls instead
 * of sounding them. The fixture installs that backend in Engine::Audio and adds a source to an
 * object in a world; what the tests call on the source arrives as backend entries, which they read
 * back, and time passes only through Advance. The backend has to be installed before a source
 * plays and taken out again before it is destroyed.
 */
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/base/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/World.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using Engine::AudioAction;

// An AudioSource on an object, playing the game's generated clips through a recording backend.
class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Resources::SetContentRoot(std::getenv("PATHWELL_CONTENT"));
        Engine::Audio::ClearClips();
        Engine::Audio::Use(&backend);
        source = world.CreateObject("speaker").AddComponent<Engine::AudioSource>();
    }
    // Runs before the fixture's members are destroyed, so Audio no longer points at the backend
    // when it goes.
    void TearDown() override { Engine::Audio::Use(nullptr); }

    // Keeps only action and clip name of each entry, in call order, for checks where time and
    // volume do not matter.
    std::vector<std::pair<AudioAction, std::string>> Calls() const {
        std::vector<std::pair<AudioAction, std::string>> calls;
        for (const auto& entry : backend.Entries()) calls.emplace_back(entry.action, entry.clip);
        return calls;
    }

    Engine::RecordingAudioBackend backend;
    Engine::World world;
    Engine::AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, OneShotsLayerOverTheLoopingClipAtTheirVolumeScale) {
    source->clip.path = "audio/wheel.wav";
    source->loop = true;
    source->volume = 0.5f;
    source->Play();
    source->PlayOneShot({"audio/button.wav"}, 0.5f);
    ASSERT_EQ(backend.Entries().size(), 2u);
    EXPECT_TRUE(backend.Entries()[0].loop);
    EXPECT_FLOAT_EQ(backend.Entries()[0].volume, 0.5f);
    EXPECT_FALSE(backend.Entries()[1].loop);
    // The one-shot's scale multiplies the source's volume: 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(backend.Entries()[1].volume, 0.25f);
    EXPECT_TRUE(source->IsPlaying());
    backend.Advance(5.0f);
    EXPECT_TRUE(source->IsPlaying()) << "the loop goes on after the one-shot has ended";
}

TEST_F(AudioSourceTest, MuteSilencesWithoutStoppingAndPauseHoldsEveryVoice) {
    source->clip.path = "audio/music_calm.wav";
    source->loop = true;
    source->Play();
    source->SetMute(true);
    EXPECT_FLOAT_EQ(backend.Entries().back().volume, 0.0f);
    EXPECT_TRUE(source->IsPlaying());
    source->PlayOneShot({"audio/button.wav"});
    EXPECT_FLOAT_EQ(backend.Entries().back().volume, 0.0f) << "a muted source plays one-shots silently";
    source->SetMute(false);
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    source->UnPause();
    EXPECT_TRUE(source->IsPlaying());
    // Stopped while playing, so the false below comes from Stop and not from the earlier pause.
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(Calls().back().first, AudioAction::Stop);
}

TEST_F(AudioSourceTest, AMissingClipIsReportedOnceAndPlaysNothing) {
    Engine::LogCapture log;
    source->clip.path = "audio/none.wav";
    source->Play();
    source->Play();
    EXPECT_TRUE(backend.Entries().empty());
    // Two plays but one line: the failure is remembered, so a source retrying does not flood the
    // log.
    EXPECT_EQ(log.Lines().size(), 1u);
}

}  // namespace
