// Plays audio clips from an object: its own clip (looping or not) started by Play, and any
// number of one-shots layered on top. Mute silences every voice of the source without stopping
// it; Pause holds them; Stop ends them. Voices end with the source's object.
#pragma once

#include "platform/audio/AudioBackend.h"
#include "platform/core/ComponentRegistry.h"

namespace Engine {

class AudioSource : public Component {
    ENGINE_COMPONENT(AudioSource)
public:
    AudioClipRef clip;
    float volume = 1.0f;
    bool loop = false;
    bool playOnAwake = false;
    // The clip is read from its file while it plays instead of being loaded whole (long music).
    // One-shots are always loaded.
    bool stream = false;

    bool Mute() const { return _mute; }
    void SetMute(bool mute);
    void SetVolume(float value);

    // Starts the source's clip from the beginning (replacing what the clip voice played).
    void Play();
    // Plays `oneShot` once at volume * `volumeScale` on top of whatever plays.
    void PlayOneShot(const AudioClipRef& oneShot, float volumeScale = 1.0f);
    void Pause();
    void UnPause();
    void Stop();
    // True while the source's own clip sounds (one-shots not counted).
    bool IsPlaying() const;

    void Awake() override;
    void OnDestroy() override;

    static void Register(ComponentRegistry& registry);

private:
    float EffectiveVolume(float scale) const { return _mute ? 0.0f : volume * scale; }
    void ForEachVoice(void (*action)(AudioBackend&, VoiceId));

    bool _mute = false;
    VoiceId _voice = NO_VOICE;
    std::vector<std::pair<VoiceId, float>> _oneShots;  // voice and its volume scale
};

}  // namespace Engine
