// The backend that is heard: voices on SDL2_mixer channels, and streamed clips on the mixer's
// music player. The audio device opens on a thread of its own (see MixerDevice), so making the
// backend never holds up the first frame (SDL_AUDIODRIVER=dummy gives a silent device for
// headless runs). Only one may exist at a time, since the mixer is one per process.
#pragma once

#include "platform/audio/AudioBackend.h"
#include "platform/audio/MixerDevice.h"

#include <memory>
#include <vector>

namespace Engine {

struct MixerCopy;

class MixerAudioBackend final : public AudioBackend {
public:
    // Channels mixed at once. A Play while all are busy takes the channel of the oldest one-shot
    // (which then reports Ended); only when every channel holds a loop is the new voice dropped,
    // and that is logged once per backend, never per sound. Streamed clips play besides these,
    // one at a time: a new stream ends the one before.
    static constexpr int CHANNEL_COUNT = 32;

    // Starts opening the audio device (44100 Hz stereo, or what the device offers) and returns at
    // once. Until the device is there a looping voice waits (it reports Playing, or Paused) and
    // starts when the device arrives; a one-shot is not heard and reports Ended. When the device
    // cannot be opened a log line says why and the backend stays silent: every voice reports Ended.
    MixerAudioBackend();
    ~MixerAudioBackend() override;
    MixerAudioBackend(const MixerAudioBackend&) = delete;
    MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

    // True once the device is open; the backend learns it at the first call after it opened.
    bool IsOpen() const { return _open; }
    // Waits until the device has opened or failed, then answers as IsOpen. The game never waits;
    // tests that need the device do.
    bool WaitForDevice();

    VoiceId Play(const AudioClip& clip, float volume, bool loop) override;
    void Stop(VoiceId voice) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    VoiceState State(VoiceId voice) const override;
    // Playback runs in real time on the device; this only takes the device once it has opened.
    void Advance(float seconds) override;
    void StopAll() override;

private:
    // The voice last started on a channel (or on the music player); it owns the channel while the
    // channel plays.
    struct ChannelVoice {
        VoiceId voice = NO_VOICE;
        bool loop = false;
    };
    // A loop asked for while the device was opening; it starts once the device is open and the
    // voice is not paused.
    struct WaitingVoice {
        VoiceId voice = NO_VOICE;
        std::weak_ptr<const AudioClip> clip;
        float volume = 0.0f;
        bool paused = false;
    };

    // While the device opens: takes it once it is open (starting the waiting loops) or failed
    // (logging why). Does nothing afterwards.
    void CheckDevice();
    void StartWaitingVoices();
    // Starts `clip` for `voice` on the device, on a channel or (streamed) the music player.
    void Start(VoiceId voice, const AudioClip& clip, float volume, bool loop);
    void StartOnChannel(VoiceId voice, const AudioClip& clip, float volume, bool loop);
    void StartStream(VoiceId voice, const AudioClip& clip, float volume, bool loop);
    // The mixer's copy of `clip` for the open device, made on first use; null when that fails.
    static MixerCopy* CopyFor(const AudioClip& clip);
    // The channel `voice` still sounds on, or -1 when it ended or its channel went to another voice.
    int ChannelOf(VoiceId voice) const;
    // True while `voice` is the stream on the music player (playing or paused).
    bool IsStream(VoiceId voice) const;
    // A channel that is not playing, else the one whose one-shot started first (halted), else
    // -1 when every channel holds a loop.
    int ChannelForNewVoice();

    MixerDevice _device;
    bool _deviceSettled = false;  // the device opened or failed, and the backend took note
    bool _open = false;
    std::vector<ChannelVoice> _channels;
    ChannelVoice _stream;
    std::vector<WaitingVoice> _waiting;
    VoiceId _lastId = NO_VOICE;
    bool _droppedVoiceLogged = false;
};

}  // namespace Engine
