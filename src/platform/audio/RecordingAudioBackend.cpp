// The recording backend: a table of voices with their played time, and the log of calls.
// Voices are kept after they end so later calls on them are recorded with their clip's name.
#include "platform/audio/RecordingAudioBackend.h"

#include "platform/audio/AudioClip.h"

#include <cassert>
#include <cmath>

namespace Engine {

std::string_view AudioActionName(AudioAction action) {
    switch (action) {
        case AudioAction::Play: return "play";
        case AudioAction::Stop: return "stop";
        case AudioAction::Pause: return "pause";
        case AudioAction::Resume: return "resume";
        case AudioAction::Volume: return "volume";
    }
    return "?";
}

VoiceId RecordingAudioBackend::Play(const AudioClip& clip, float volume, bool loop) {
    const VoiceId id = ++_lastId;
    Voice voice;
    voice.clip = clip.Name();
    // Frames already hold one sample per channel, so the channel count plays no part: 22050 frames
    // at 44100 Hz last 0.5 s. The cast keeps the fraction that integer division would drop.
    voice.duration = static_cast<double>(clip.FrameCount()) / clip.SampleRate();
    voice.volume = ClampVolume(volume);
    voice.loop = loop;
    // An empty clip has nothing to play: it ends as it starts (a looping one too).
    voice.state = voice.duration > 0.0 ? VoiceState::Playing : VoiceState::Ended;
    // Stored before Record, which looks the voice up for its clip, volume and loop flag.
    _voices.emplace(id, voice);
    Record(id, AudioAction::Play);
    return id;
}

void RecordingAudioBackend::Stop(VoiceId id) {
    if (auto it = _voices.find(id); it != _voices.end()) it->second.state = VoiceState::Ended;
    Record(id, AudioAction::Stop);
}

void RecordingAudioBackend::Pause(VoiceId id) {
    auto it = _voices.find(id);
    // Only a playing voice can pause, so an ended one can't come back through Pause and Resume.
    // The call is logged either way.
    if (it != _voices.end() && it->second.state == VoiceState::Playing) it->second.state = VoiceState::Paused;
    Record(id, AudioAction::Pause);
}

void RecordingAudioBackend::Resume(VoiceId id) {
    auto it = _voices.find(id);
    if (it != _voices.end() && it->second.state == VoiceState::Paused) it->second.state = VoiceState::Playing;
    Record(id, AudioAction::Resume);
}

void RecordingAudioBackend::SetVolume(VoiceId id, float volume) {
    auto it = _voices.find(id);
    // An ended voice keeps its last volume, and the entry then shows that one rather than the
    // volume asked for.
    if (it != _voices.end() && it->second.state != VoiceState::Ended) it->second.volume = ClampVolume(volume);
    Record(id, AudioAction::Volume);
}

VoiceState RecordingAudioBackend::State(VoiceId id) const {
    auto it = _voices.find(id);
    return it == _voices.end() ? VoiceState::Ended : it->second.state;
}

void RecordingAudioBackend::Advance(float seconds) {
    assert(seconds >= 0.0f);
    // Time moves only here, so entries logged between two calls share one time.
    _time += seconds;
    for (auto& [id, voice] : _voices) {
        if (voice.state != VoiceState::Playing) continue;
        voice.played += seconds;
        if (voice.loop) {
            // Wraps the position: 1.5 s into a 2 s loop, advancing 1 s gives 2.5, then 0.5. The
            // duration is above zero here, since an empty clip's voice starts as Ended.
            voice.played = std::fmod(voice.played, voice.duration);
        } else if (voice.played >= voice.duration) {
            voice.state = VoiceState::Ended;
        }
    }
}

void RecordingAudioBackend::StopAll() {
    for (auto& [id, voice] : _voices) {
        // Going through Stop logs an entry per voice. Stop erases nothing, so the loop over the
        // table stays valid.
        if (voice.state != VoiceState::Ended) Stop(id);
    }
}

void RecordingAudioBackend::Record(VoiceId id, AudioAction action) {
    Entry entry;
    entry.time = _time;
    entry.voice = id;
    entry.action = action;
    // Copies the voice's values after the call took effect, so a volume entry holds the clamped
    // value. An unknown id is logged with these fields left at their defaults.
    if (auto it = _voices.find(id); it != _voices.end()) {
        entry.clip = it->second.clip;
        entry.volume = it->second.volume;
        entry.loop = it->second.loop;
    }
    _entries.push_back(std::move(entry));
}

}  // namespace Engine
