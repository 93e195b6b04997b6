// The interface audio sources play through: each Play starts an independent voice (one sounding
// instance of a clip) and returns its id, which later calls address. A source layers one-shots as
// extra non-looping voices, mutes by setting its voices' volume to 0 and pauses without losing
// the position. Ids are never reused, so a stale id safely addresses a voice that has ended.
#pragma once

#include <cstdint>

namespace Engine {

class AudioClip;

using VoiceId = uint64_t;

// The id no voice ever has; every call with it does nothing.
constexpr VoiceId NO_VOICE = 0;

enum class VoiceState {
    Playing,  // started and sounding
    Paused,   // started, held at its position until resumed
    Ended,    // finished by itself, stopped, or never started (an unknown id)
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // Starts `clip` at `volume` (0..1, clamped) from its beginning; a looping voice repeats until
    // stopped, any other ends after the clip's duration. Always returns a new id (never NO_VOICE);
    // a voice that could not be started reports Ended. Keep the clip alive while it should sound:
    // the mixer backend ends a clip's voices when the clip is released.
    virtual VoiceId Play(const AudioClip& clip, float volume, bool loop) = 0;
    // Ends the voice for good; an ended or unknown voice is left as it is.
    virtual void Stop(VoiceId voice) = 0;
    // Holds a playing voice at its current position.
    virtual void Pause(VoiceId voice) = 0;
    // Continues a paused voice from where it was paused.
    virtual void Resume(VoiceId voice) = 0;
    // Changes the volume (0..1, clamped) of a playing or paused voice; 0 silences it but it goes on.
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    // Where the voice is in its life; a voice that reached the end of its clip reports Ended.
    virtual VoiceState State(VoiceId voice) const = 0;
    // Lets `seconds` of playback time pass (unscaled, >= 0). Backends that play in real time
    // ignore it; the recording backend advances its clock by it.
    virtual void Advance(float seconds) = 0;
    // Stops every voice.
    virtual void StopAll() = 0;

    // True while the voice is sounding (not paused, not ended).
    bool IsPlaying(VoiceId voice) const { return State(voice) == VoiceState::Playing; }

protected:
    // `volume` limited to 0..1; NaN becomes 0 so a bad value can never make a voice loud.
    static float ClampVolume(float volume) { return volume > 0.0f ? (volume < 1.0f ? volume : 1.0f) : 0.0f; }
};

}  // namespace Engine
