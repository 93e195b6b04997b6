// The sound bus with the game's own players (the long-lived SoundPlayer and MusicPlayer
// templates), heard through the recording audio backend: the effects and music switches, loops,
// the default clip, muting, inactive players, a second kept player, and the click sound.
#include "screens/ScreenFixture.h"

#include "audio/MusicController.h"
#include "audio/PlaySoundButton.h"
#include "audio/SoundController.h"
#include "audio/SoundManager.h"
#include "platform/core/SceneLoader.h"
#include "platform/ui/Button.h"
#include "profile/Scores.h"

#include <algorithm>

namespace {

using Engine::AudioAction;
using Entry = Engine::RecordingAudioBackend::Entry;
using UITemplate::SoundManager;
using UITemplate::SoundType;

// Each test starts with one effects player and one music player already in the world. Tests speak
// to them through SoundManager and the switches in Scores, then read what reached the backend:
// Mark notes the length of the recording and Heard returns what was added since.
class SoundPlayers : public ScreenFixture {
protected:
    // The base set-up comes first, because the players are made in its game. The frame at the end
    // runs before the test body, so the start of music_calm is already recorded, and a test that
    // wants only its own calls needs a Mark.
    void SetUp() override {
        ScreenFixture::SetUp();
        sounds = Make("LongLived/SoundPlayer")->GetComponent<UITemplate::SoundController>();
        music = Make("LongLived/MusicPlayer")->GetComponent<UITemplate::MusicController>();
        game.Frames(1);
    }
    Engine::GameObject* Make(const char* prefab) {
        return Engine::SceneLoader::InstantiateResource(game.World(), prefab, nullptr);
    }
    // The backend calls since the last Mark.
    std::vector<Entry> Heard() {
        const auto& all = game.Audio().Entries();
        // The result is a copy, so it stays as it was when later calls add entries. The mark is an
        // index rather than an iterator, because the recording may move in memory as it grows.
        return {all.begin() + static_cast<std::ptrdiff_t>(_mark), all.end()};
    }
    void Mark() { _mark = game.Audio().Entries().size(); }
    static int Count(const std::vector<Entry>& entries, AudioAction action, const std::string& clip) {
        return static_cast<int>(std::count_if(entries.begin(), entries.end(),
                                              [&](const Entry& e) { return e.action == action && e.clip == clip; }));
    }

    UITemplate::SoundController* sounds = nullptr;
    UITemplate::MusicController* music = nullptr;

private:
    size_t _mark = 0;
};

TEST_F(SoundPlayers, EffectsOffStopsTheLoopAndSilencesEveryRequestUntilSwitchedOn) {
    SoundManager::Play(SoundType::Wheel, 1.0f, true);
    Mark();
    // No frame is run before the check, so the stop has to be recorded within this call and not at
    // the next update.
    UITemplate::Scores::Instance().SetIsSound(false);
    EXPECT_EQ(Count(Heard(), AudioAction::Stop, "wheel"), 1) << "the loop stops at the moment of switching off";
    SoundManager::Play(SoundType::Button);
    SoundManager::Play(Engine::AudioClipRef{"audio/goal.wav"});
    SoundManager::Play(SoundType::Wheel, 1.0f, true);
    Mark();
    UITemplate::Scores::Instance().SetIsSound(true);
    EXPECT_TRUE(Heard().empty()) << "switching on does not resume the loop";
    SoundManager::Play(SoundType::Money);
    EXPECT_EQ(Count(Heard(), AudioAction::Play, "money"), 1);
}

TEST_F(SoundPlayers, EachTypePlaysItsClipAndAMissingTypeTheDefault) {
    // The shipped player lists every type; without Money in the list, Money falls to the default.
    std::erase_if(sounds->_clips, [](const UITemplate::SoundClip& entry) { return entry.type == SoundType::Money; });
    // The last row expects the button clip because that is the player's default; Money has its own
    // clip, as other tests here show, until its entry is erased above.
    const std::pair<SoundType, const char*> cases[] = {
        {SoundType::Button, "button"}, {SoundType::BackButton, "back_button"}, {SoundType::RankUp, "rank_up"},
        {SoundType::Money, "button"},
    };
    for (const auto& [type, clip] : cases) {
        Mark();
        SoundManager::Play(type, 0.5f);
        const std::vector<Entry> heard = Heard();
        // A request that does not loop must cause exactly one backend call. The assertion also
        // guards the reads of heard[0] below.
        ASSERT_EQ(heard.size(), 1u) << clip;
        EXPECT_EQ(heard[0].clip, clip);
        EXPECT_FLOAT_EQ(heard[0].volume, 0.5f);
        EXPECT_FALSE(heard[0].loop);
    }
}

TEST_F(SoundPlayers, ASecondLoopReplacesTheFirstOnTheSameSource) {
    Mark();
    SoundManager::Play(SoundType::Wheel, 1.0f, true);
    SoundManager::Play(SoundType::Money, 0.8f, true);
    const std::vector<Entry> heard = Heard();
    EXPECT_EQ(Count(heard, AudioAction::Stop, "wheel"), 1);
    ASSERT_EQ(Count(heard, AudioAction::Play, "money"), 1);
    EXPECT_TRUE(heard.back().loop);
    Mark();
    // The call names no sound: it stops whatever loop holds the source, which is money by now and
    // no longer wheel.
    SoundManager::StopSoundLooping();
    EXPECT_EQ(Count(Heard(), AudioAction::Stop, "money"), 1);
}

TEST_F(SoundPlayers, MuteSilencesBothEffectSourcesAndTheMusicAndUnmuteRestoresThem) {
    // A loop and a single effect are started so that both effect sources hold a clip when the mute
    // comes.
    SoundManager::Play(SoundType::Wheel, 0.9f, true);
    SoundManager::Play(SoundType::Money, 0.7f);
    Mark();
    SoundManager::SetMute(true);
    std::vector<Entry> heard = Heard();
    for (const char* clip : {"wheel", "money", "music_calm"}) {
        const auto volume = std::find_if(heard.begin(), heard.end(), [&](const Entry& e) { return e.clip == clip; });
        ASSERT_NE(volume, heard.end()) << clip;
        // Muting sets the volume to 0 and is no stop or pause, so each clip keeps its place and
        // can be heard again later.
        EXPECT_EQ(volume->action, AudioAction::Volume);
        EXPECT_FLOAT_EQ(volume->volume, 0.0f) << clip;
    }
    Mark();
    SoundManager::SetMute(false);
    heard = Heard();
    const auto wheel = std::find_if(heard.begin(), heard.end(), [](const Entry& e) { return e.clip == "wheel"; });
    ASSERT_NE(wheel, heard.end());
    // The loop returns to the 0.9 it was requested with, not to full volume, so the requested
    // volume has to be kept while muted.
    EXPECT_FLOAT_EQ(wheel->volume, 0.9f);
}

TEST_F(SoundPlayers, MusicOffPausesItAndAMusicRequestWaitsUntilMusicIsOn) {
    EXPECT_EQ(Count(game.Audio().Entries(), AudioAction::Play, "music_calm"), 1) << "the authored clip starts";
    Mark();
    UITemplate::Scores::Instance().SetIsMusic(false);
    EXPECT_EQ(Count(Heard(), AudioAction::Pause, "music_calm"), 1);
    Mark();
    // Requested while music is off, this must start nothing yet but be remembered with its volume:
    // switching on below gives one looping Play at 0.4.
    SoundManager::PlayMusic(UITemplate::MusicType::Default, 0.4f);
    EXPECT_EQ(Count(Heard(), AudioAction::Play, "music_calm"), 0);
    UITemplate::Scores::Instance().SetIsMusic(true);
    const std::vector<Entry> heard = Heard();
    ASSERT_EQ(Count(heard, AudioAction::Play, "music_calm"), 1);
    EXPECT_FLOAT_EQ(heard.back().volume, 0.4f);
    EXPECT_TRUE(heard.back().loop);
}

TEST_F(SoundPlayers, TheMusicPausesWithTheGameAndResumesOnlyWhileMusicIsOn) {
    const std::vector<Entry>& all = game.Audio().Entries();
    const auto started = std::find_if(all.begin(), all.end(), [](const Entry& e) {
        return e.action == AudioAction::Play && e.clip == "music_calm";
    });
    ASSERT_NE(started, all.end());
    // The id is copied out at once, because the iterator points into a recording that grows with
    // the calls below and may become invalid. With the id the test can ask for the state of this
    // very voice.
    const Engine::VoiceId voice = started->voice;

    game.World().BroadcastApplicationPause(true);
    // Half a second of frames goes by while paused, so a player that started its music again from
    // an update would be caught.
    game.Frames(30);
    EXPECT_EQ(game.Audio().State(voice), Engine::VoiceState::Paused) << "no music while the game is in the background";
    game.World().BroadcastApplicationPause(false);
    EXPECT_EQ(game.Audio().State(voice), Engine::VoiceState::Playing);

    game.World().BroadcastApplicationPause(true);
    // The switch changes between pause and return, so the return has to look at it anew; a player
    // that only undid its own pause would resume here.
    UITemplate::Scores::Instance().SetIsMusic(false);  // switched off elsewhere while away
    Mark();
    game.World().BroadcastApplicationPause(false);
    EXPECT_EQ(Count(Heard(), AudioAction::Resume, "music_calm"), 0);
    EXPECT_EQ(game.Audio().State(voice), Engine::VoiceState::Paused);
}

// Players started for a profile whose switches were stored off read them from the profile
// through the sound bus: no music starts and no effect plays.
class SoundPlayersOfAQuietProfile : public SoundPlayers {
protected:
    // The switches are set before SoundPlayers::SetUp makes the players, so the players find them
    // off when they start. The base set-up therefore runs twice, and the second run must leave the
    // switches as they are.
    void SetUp() override {
        ScreenFixture::SetUp();
        UITemplate::Scores::Instance().SetIsMusic(false);
        UITemplate::Scores::Instance().SetIsSound(false);
        SoundPlayers::SetUp();
    }
};

TEST_F(SoundPlayersOfAQuietProfile, StartSilentAndPlayOnceSwitchedOn) {
    SoundManager::Play(SoundType::Button);
    EXPECT_EQ(Count(game.Audio().Entries(), AudioAction::Play, "music_calm"), 0);
    EXPECT_EQ(Count(game.Audio().Entries(), AudioAction::Play, "button"), 0);
    UITemplate::Scores::Instance().SetIsSound(true);
    UITemplate::Scores::Instance().SetIsMusic(true);
    SoundManager::Play(SoundType::Button);
    EXPECT_EQ(Count(game.Audio().Entries(), AudioAction::Play, "music_calm"), 1);
    // Counted over the whole recording, with no Mark: one button sound after two requests shows
    // that the one made while effects were off was dropped, not kept for later. Music differs,
    // since switching it on starts it.
    EXPECT_EQ(Count(game.Audio().Entries(), AudioAction::Play, "button"), 1);
}

TEST_F(SoundPlayers, AnInactivePlayerHearsNothingAndListensAgainWhenActive) {
    sounds->Owner().SetActive(false);
    Mark();
    SoundManager::Play(SoundType::Button);
    SoundManager::Play(Engine::AudioClipRef{"audio/goal.wav"});
    SoundManager::SetMute(true);
    const std::vector<Entry> whileInactive = Heard();
    EXPECT_TRUE(std::all_of(whileInactive.begin(), whileInactive.end(), [](const Entry& e) { return e.clip == "music_calm"; }))
        << "only the music player, still active, answers";
    // The mute is lifted while the effects player is still inactive, so it hears neither of the
    // two calls and must play normally once it is back.
    SoundManager::SetMute(false);
    sounds->Owner().SetActive(true);
    SoundManager::Play(Engine::AudioClipRef{"audio/goal.wav"});
    // The mark lies before the inactive stretch, so both requests for goal fall into the count; 1
    // means the earlier one was not made up for.
    EXPECT_EQ(Count(Heard(), AudioAction::Play, "goal"), 1);
}

TEST_F(SoundPlayers, ALaterKeptPlayerRemovesItselfAndLeavesTheMusicPlaying) {
    Mark();
    Make("LongLived/MusicPlayer");
    Make("LongLived/SoundPlayer");
    // The copies get one frame to notice the first players and go, and only then are the
    // controllers counted.
    game.Frames(1);
    EXPECT_TRUE(Heard().empty()) << "the copy neither starts music nor restarts the playing one";
    EXPECT_EQ(game.World().FindObjectsOfType<UITemplate::MusicController>().size(), 1u);
    EXPECT_EQ(game.World().FindObjectsOfType<UITemplate::SoundController>().size(), 1u);
    // Compares the pointer kept since the set-up: a count of one alone would also hold if the copy
    // had replaced the first player.
    EXPECT_EQ(game.World().FindObjectOfType<UITemplate::MusicController>(), music) << "the first one stays";
    SoundManager::Play(SoundType::Button);
    EXPECT_EQ(Count(Heard(), AudioAction::Play, "button"), 1) << "one player answers, not two";
}

TEST_F(SoundPlayers, AButtonWithAClickSoundPlaysItsTypeAtItsVolume) {
    Engine::GameObject& object = game.World().CreateObject("Button", nullptr, true);
    auto* button = object.AddComponent<Engine::Button>();
    auto* click = object.AddComponent<UITemplate::PlaySoundButton>();
    click->_soundType = SoundType::BackButton;
    Mark();
    button->Press();
    const std::vector<Entry> heard = Heard();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].clip, "back_button");
    // The test sets only the sound type, so 0.7 is the volume the component has by default.
    EXPECT_FLOAT_EQ(heard[0].volume, 0.7f);
}

}  // namespace
