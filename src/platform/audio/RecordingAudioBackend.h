// A backend that plays nothing and writes down every call, for tests and headless runs. Its clock
// moves only through Advance; a non-looping voice ends once its clip's duration of playing time
// (paused time excluded) has passed. Tests read Entries() to see what was heard and when.
#pragma once

#include "platform/audio/AudioBackend.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class AudioAction { Play, Stop, Pause, Resume, Volume };

// "play", "stop", "pause", "resume" or "volume".
std::string_view AudioActionName(AudioAction action);

class RecordingAudioBackend final : public AudioBackend {
public:
    // One call as seen by the backend. For calls on an unknown voice the clip name is empty.
    struct Entry {
        double time = 0.0;  // seconds since creation, as advanced
        VoiceId voice = NO_VOICE;
        std::string clip;
        float volume = 0.0f;  // the voice's volume after the call (clamped)
        bool loop = false;
        AudioAction action = AudioAction::Play;

        friend bool operator==(const Entry&, const Entry&) = default;
    };

    VoiceId Play(const AudioClip& clip, float volume, bool loop) override;
    void Stop(VoiceId voice) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    VoiceState State(VoiceId voice) const override;
    void Advance(float seconds) override;
    // Records a stop for every voice that is playing or paused, in the order they were started.
    void StopAll() override;

    // Every call so far, oldest first; valid until the next call on this backend.
    const std::vector<Entry>& Entries() const { return _entries; }
    // Forgets the entries (voices keep playing).
    void ClearEntries() { _entries.clear(); }
    // Seconds advanced since creation.
    double Time() const { return _time; }

private:
    struct Voice {
        std::string clip;
        double duration = 0.0;  // seconds
        double played = 0.0;    // seconds of playing time so far
        float volume = 0.0f;
        bool loop = false;
        VoiceState state = VoiceState::Playing;
    };

    void Record(VoiceId id, AudioAction action);

    std::map<VoiceId, Voice> _voices;
    std::vector<Entry> _entries;
    double _time = 0.0;
    VoiceId _lastId = NO_VOICE;
};

}  // namespace Engine
