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
    // Channels mixed at once; a Play while all are busy logs and reports the voice Ended.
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
    // A channel that is not playing, or -1 when all are busy.
    int FreeChannel() const;

    bool _open = false;
    // The voice last started on each channel; it owns the channel while the channel plays.
    std::vector<VoiceId> _channelVoice;
    VoiceId _lastId = NO_VOICE;
};

}  // namespace Engine
