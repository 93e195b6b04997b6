// SDL2_mixer playback. Voices map to channels by remembering which voice was started last on
// each channel: a voice owns its channel while the channel plays, so a voice that finished, or
// whose channel was reused, is seen as ended without any callback from the audio thread. When
// sounds come faster than they end (a headless run plays far faster than real time), the oldest
// one-shot gives up its channel: it is the one a listener misses least.
#include "platform/audio/MixerAudioBackend.h"

#include "platform/audio/AudioClip.h"
#include "platform/base/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cassert>
#include <cmath>
#include <cstring>

namespace Engine {
namespace {

constexpr int DEVICE_RATE = 44100;
constexpr int DEVICE_CHANNELS = 2;
constexpr int DEVICE_BUFFER_FRAMES = 1024;

// Counts device openings, so a chunk converted for an earlier device is converted again.
int g_deviceGeneration = 0;
bool g_backendExists = false;

int MixerVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

}  // namespace

// A clip's samples converted to the device format, and the mixer chunk that plays them.
struct MixerChunk {
    std::vector<Uint8> bytes;
    Mix_Chunk* chunk = nullptr;
    int deviceGeneration = 0;

    MixerChunk() = default;
    MixerChunk(const MixerChunk&) = delete;
    MixerChunk& operator=(const MixerChunk&) = delete;
    // Freeing the chunk halts every channel still playing it before the bytes go away.
    ~MixerChunk() { Mix_FreeChunk(chunk); }
};

namespace {

// Converts the clip's 16-bit samples to what the opened device plays; null on failure.
std::shared_ptr<MixerChunk> ConvertForDevice(const AudioClip& clip) {
    int rate = 0;
    int channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&rate, &format, &channels) == 0) return nullptr;
    SDL_AudioCVT cvt;
    const int built = SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip.Channels()), clip.SampleRate(),
                                        format, static_cast<Uint8>(channels), rate);
    if (built < 0) return nullptr;
    const size_t sourceBytes = clip.Samples().size() * sizeof(int16_t);
    auto converted = std::make_shared<MixerChunk>();
    converted->bytes.resize(sourceBytes * static_cast<size_t>(cvt.len_mult));
    std::memcpy(converted->bytes.data(), clip.Samples().data(), sourceBytes);
    size_t length = sourceBytes;
    if (built == 1) {
        cvt.buf = converted->bytes.data();
        cvt.len = static_cast<int>(sourceBytes);
        if (SDL_ConvertAudio(&cvt) != 0) return nullptr;
        length = static_cast<size_t>(cvt.len_cvt);
    }
    const size_t frameBytes = static_cast<size_t>(SDL_AUDIO_BITSIZE(format) / 8) * static_cast<size_t>(channels);
    length -= length % frameBytes;
    converted->bytes.resize(length);
    converted->chunk = Mix_QuickLoad_RAW(converted->bytes.data(), static_cast<Uint32>(length));
    if (converted->chunk == nullptr) return nullptr;
    converted->deviceGeneration = g_deviceGeneration;
    return converted;
}

}  // namespace

MixerAudioBackend::MixerAudioBackend() {
    assert(!g_backendExists && "only one MixerAudioBackend may exist at a time");
    g_backendExists = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Write(std::string("Audio device could not be opened: ") + SDL_GetError());
        return;
    }
    if (Mix_OpenAudio(DEVICE_RATE, AUDIO_S16SYS, DEVICE_CHANNELS, DEVICE_BUFFER_FRAMES) != 0) {
        Log::Write(std::string("Audio device could not be opened: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // The mixer marks a paused channel with the tick count of the pause, and 0 means "not paused":
    // a pause in the first millisecond after SDL started would be lost, so let that pass first.
    while (SDL_GetTicks() == 0) SDL_Delay(1);
    Mix_AllocateChannels(CHANNEL_COUNT);
    _channels.assign(CHANNEL_COUNT, {});
    ++g_deviceGeneration;
    _open = true;
}

MixerAudioBackend::~MixerAudioBackend() {
    if (_open) {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    g_backendExists = false;
}

VoiceId MixerAudioBackend::Play(const AudioClip& clip, float volume, bool loop) {
    const VoiceId id = ++_lastId;
    if (!_open || clip.FrameCount() == 0) return id;
    MixerChunk* chunk = ChunkFor(clip);
    if (chunk == nullptr) {
        Log::Write("Audio clip could not be converted for the device: " + clip.Name() + ": " + SDL_GetError());
        return id;
    }
    const int channel = ChannelForNewVoice();
    if (channel < 0) {
        if (!_droppedVoiceLogged) {
            Log::Write("Every audio channel holds a looping sound; clip " + clip.Name() +
                       " and any later sound while that lasts are not played");
            _droppedVoiceLogged = true;
        }
        return id;
    }
    // The volume is set before the channel starts, so not one buffer is mixed at the old volume.
    Mix_Volume(channel, MixerVolume(ClampVolume(volume)));
    if (Mix_PlayChannel(channel, chunk->chunk, loop ? -1 : 0) < 0) {
        Log::Write("Audio clip could not be played: " + clip.Name() + ": " + Mix_GetError());
        return id;
    }
    _channels[static_cast<size_t>(channel)] = {id, loop};
    return id;
}

void MixerAudioBackend::Stop(VoiceId voice) {
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    _channels[static_cast<size_t>(channel)] = {};
}

void MixerAudioBackend::Pause(VoiceId voice) {
    if (const int channel = ChannelOf(voice); channel >= 0) Mix_Pause(channel);
}

void MixerAudioBackend::Resume(VoiceId voice) {
    if (const int channel = ChannelOf(voice); channel >= 0) Mix_Resume(channel);
}

void MixerAudioBackend::SetVolume(VoiceId voice, float volume) {
    if (const int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, MixerVolume(ClampVolume(volume)));
}

VoiceState MixerAudioBackend::State(VoiceId voice) const {
    const int channel = ChannelOf(voice);
    if (channel < 0) return VoiceState::Ended;
    return Mix_Paused(channel) != 0 ? VoiceState::Paused : VoiceState::Playing;
}

void MixerAudioBackend::Advance(float seconds) {
    assert(seconds >= 0.0f);
    (void)seconds;  // the device plays in real time; nothing to advance
}

void MixerAudioBackend::StopAll() {
    if (!_open) return;
    Mix_HaltChannel(-1);
    _channels.assign(CHANNEL_COUNT, {});
}

MixerChunk* MixerAudioBackend::ChunkFor(const AudioClip& clip) {
    if (clip._mixerChunk == nullptr || clip._mixerChunk->deviceGeneration != g_deviceGeneration) {
        clip._mixerChunk = ConvertForDevice(clip);
    }
    return clip._mixerChunk.get();
}

int MixerAudioBackend::ChannelOf(VoiceId voice) const {
    if (voice == NO_VOICE) return -1;
    for (size_t channel = 0; channel < _channels.size(); ++channel) {
        if (_channels[channel].voice != voice) continue;
        return Mix_Playing(static_cast<int>(channel)) != 0 ? static_cast<int>(channel) : -1;
    }
    return -1;
}

int MixerAudioBackend::ChannelForNewVoice() {
    int oldestOneShot = -1;
    for (size_t channel = 0; channel < _channels.size(); ++channel) {
        if (Mix_Playing(static_cast<int>(channel)) == 0) return static_cast<int>(channel);
        const ChannelVoice& held = _channels[channel];
        // Ids only grow, so the smallest id is the voice that started first.
        if (!held.loop && (oldestOneShot < 0 || held.voice < _channels[static_cast<size_t>(oldestOneShot)].voice)) {
            oldestOneShot = static_cast<int>(channel);
        }
    }
    if (oldestOneShot >= 0) Mix_HaltChannel(oldestOneShot);
    return oldestOneShot;
}

}  // namespace Engine
