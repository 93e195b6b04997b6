// The backend that is heard: voices on SDL2_mixer channels. It opens SDL's audio subsystem and
// the mixer itself (SDL_AUDIODRIVER=dummy gives a silent device for headless runs). Only one may
// exist at a time, since the mixer is one per process.
#pragma once

#include "platform/audio/AudioBackend.h"

#include <vector>

namespace Engine {

struct MixerChunk;

class MixerAudioBackend final : public AudioBackend {
public:
    // Channels mixed at once. A Play while all are busy takes the channel of the oldest one-shot
    // (which then reports Ended); only when every channel holds a loop is the new voice dropped,
    // and that is logged once per backend, never per sound.
    static constexpr int CHANNEL_COUNT = 32;

    // Opens the audio device (44100 Hz stereo, or what the device offers). When it cannot be
    // opened a log line says why and the backend stays silent: every voice reports Ended.
    MixerAudioBackend();
    ~MixerAudioBackend() override;
    MixerAudioBackend(const MixerAudioBackend&) = delete;
    MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

    // True when the device was opened.
    bool IsOpen() const { return _open; }

    VoiceId Play(const AudioClip& clip, float volume, bool loop) override;
    void Stop(VoiceId voice) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    VoiceState State(VoiceId voice) const override;
    // Playback runs in real time on the device; nothing to do.
    void Advance(float seconds) override;
    void StopAll() override;

private:
    // The clip's samples in the device format, converted on first use; null when that fails.
    MixerChunk* ChunkFor(const AudioClip& clip);
    // The channel `voice` still sounds on, or -1 when it ended or its channel went to another voice.
    int ChannelOf(VoiceId voice) const;
    // A channel that is not playing, else the one whose one-shot started first (halted), else
    // -1 when every channel holds a loop.
    int ChannelForNewVoice();

    // The voice last started on a channel; it owns the channel while the channel plays.
    struct ChannelVoice {
        VoiceId voice = NO_VOICE;
        bool loop = false;
    };

    bool _open = false;
    std::vector<ChannelVoice> _channels;
    VoiceId _lastId = NO_VOICE;
    bool _droppedVoiceLogged = false;
};

}  // namespace Engine
