// SDL2_mixer playback. Voices map to channels by remembering which voice was started last on
// each channel: a voice owns its channel while the channel plays, so a voice that finished, or
// whose channel was reused, is seen as ended without any callback from the audio thread. When
// sounds come faster than they end (a headless run plays far faster than real time), the oldest
// one-shot gives up its channel: it is the one a listener misses least. Streamed clips go to the
// mixer's music player, which reads the file a buffer at a time and loops without a gap.
#include "platform/audio/MixerAudioBackend.h"

#include "platform/audio/AudioClip.h"
#include "platform/base/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstring>

namespace Engine {
namespace {

// Counts device openings, so a copy made for an earlier device is made again.
int g_deviceGeneration = 0;
bool g_backendExists = false;

int MixerVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

}  // namespace

// What the mixer plays for a clip: a loaded clip's samples converted to the device format with
// the chunk that plays them, or a streamed clip's open stream.
struct MixerCopy {
    std::vector<Uint8> bytes;
    Mix_Chunk* chunk = nullptr;
    Mix_Music* music = nullptr;
    int deviceGeneration = 0;

    MixerCopy() = default;
    MixerCopy(const MixerCopy&) = delete;
    MixerCopy& operator=(const MixerCopy&) = delete;
    // Freeing the chunk halts every channel still playing it before the bytes go away; freeing
    // the stream halts it when it plays.
    ~MixerCopy() {
        Mix_FreeChunk(chunk);
        Mix_FreeMusic(music);
    }
};

namespace {

// Converts the clip's 16-bit samples to what the opened device plays; null on failure.
std::shared_ptr<MixerCopy> ConvertForDevice(const AudioClip& clip) {
    int rate = 0;
    int channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&rate, &format, &channels) == 0) return nullptr;
    SDL_AudioCVT cvt;
    const int built = SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip.Channels()), clip.SampleRate(),
                                        format, static_cast<Uint8>(channels), rate);
    if (built < 0) return nullptr;
    const size_t sourceBytes = clip.Samples().size() * sizeof(int16_t);
    auto converted = std::make_shared<MixerCopy>();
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
    converted->bytes.shrink_to_fit();
    converted->chunk = Mix_QuickLoad_RAW(converted->bytes.data(), static_cast<Uint32>(length));
    if (converted->chunk == nullptr) return nullptr;
    converted->deviceGeneration = g_deviceGeneration;
    return converted;
}

// Opens the streamed clip's file for the mixer's music player; null on failure.
std::shared_ptr<MixerCopy> OpenForDevice(const AudioClip& clip) {
    auto opened = std::make_shared<MixerCopy>();
    opened->music = Mix_LoadMUS(clip.File().string().c_str());
    if (opened->music == nullptr) return nullptr;
    opened->deviceGeneration = g_deviceGeneration;
    return opened;
}

// The entry of `voice` in `list`, or null.
template <typename List>
auto* FindVoice(List& list, VoiceId voice) {
    const auto it = std::find_if(list.begin(), list.end(), [&](const auto& entry) { return entry.voice == voice; });
    return it == list.end() ? nullptr : &*it;
}

}  // namespace

MixerCopy* MixerAudioBackend::CopyFor(const AudioClip& clip) {
    std::shared_ptr<MixerCopy>& copy = clip._mixerCopy;
    if (copy == nullptr || copy->deviceGeneration != g_deviceGeneration) {
        copy.reset();  // an earlier device's copy goes before the new one is made
        copy = clip.Streamed() ? OpenForDevice(clip) : ConvertForDevice(clip);
    }
    return copy.get();
}

MixerAudioBackend::MixerAudioBackend() : _device(CHANNEL_COUNT) {
    assert(!g_backendExists && "only one MixerAudioBackend may exist at a time");
    g_backendExists = true;
    CheckDevice();  // the browser's device is there at once, a failed driver start too
}

MixerAudioBackend::~MixerAudioBackend() { g_backendExists = false; }

bool MixerAudioBackend::WaitForDevice() {
    _device.Wait();
    CheckDevice();
    return _open;
}

void MixerAudioBackend::CheckDevice() {
    if (_deviceSettled) return;
    switch (_device.Poll()) {
        case MixerDevice::State::Opening: return;
        case MixerDevice::State::Open:
            _open = true;
            _channels.assign(CHANNEL_COUNT, {});
            ++g_deviceGeneration;
            StartWaitingVoices();
            break;
        case MixerDevice::State::Failed:
            Log::Write("Audio device could not be opened: " + _device.Problem());
            _waiting.clear();
            break;
    }
    _deviceSettled = true;
}

void MixerAudioBackend::StartWaitingVoices() {
    std::vector<WaitingVoice> waiting = std::move(_waiting);
    _waiting.clear();
    for (WaitingVoice& entry : waiting) {
        if (entry.paused) {
            _waiting.push_back(std::move(entry));  // starts when it is resumed
        } else if (const std::shared_ptr<const AudioClip> clip = entry.clip.lock()) {
            Start(entry.voice, *clip, entry.volume, true);
        }
    }
}

VoiceId MixerAudioBackend::Play(const AudioClip& clip, float volume, bool loop) {
    const VoiceId id = ++_lastId;
    CheckDevice();
    if (clip.FrameCount() == 0) return id;
    if (!_deviceSettled) {
        // Only a clip held by a shared pointer can be kept until the device arrives.
        std::weak_ptr<const AudioClip> held = clip.weak_from_this();
        if (loop && !held.expired()) _waiting.push_back({id, std::move(held), ClampVolume(volume), false});
        return id;
    }
    if (_open) Start(id, clip, volume, loop);
    return id;
}

void MixerAudioBackend::Start(VoiceId voice, const AudioClip& clip, float volume, bool loop) {
    if (clip.Streamed()) {
        StartStream(voice, clip, volume, loop);
    } else {
        StartOnChannel(voice, clip, volume, loop);
    }
}

void MixerAudioBackend::StartOnChannel(VoiceId voice, const AudioClip& clip, float volume, bool loop) {
    MixerCopy* copy = CopyFor(clip);
    if (copy == nullptr) {
        Log::Write("Audio clip could not be converted for the device: " + clip.Name() + ": " + SDL_GetError());
        return;
    }
    const int channel = ChannelForNewVoice();
    if (channel < 0) {
        if (!_droppedVoiceLogged) {
            Log::Write("Every audio channel holds a looping sound; clip " + clip.Name() +
                       " and any later sound while that lasts are not played");
            _droppedVoiceLogged = true;
        }
        return;
    }
    // The volume is set before the channel starts, so not one buffer is mixed at the old volume.
    Mix_Volume(channel, MixerVolume(ClampVolume(volume)));
    if (Mix_PlayChannel(channel, copy->chunk, loop ? -1 : 0) < 0) {
        Log::Write("Audio clip could not be played: " + clip.Name() + ": " + Mix_GetError());
        return;
    }
    _channels[static_cast<size_t>(channel)] = {voice, loop};
}

void MixerAudioBackend::StartStream(VoiceId voice, const AudioClip& clip, float volume, bool loop) {
    MixerCopy* copy = CopyFor(clip);
    if (copy == nullptr) {
        Log::Write("Audio clip could not be streamed: " + clip.Name() + ": " + Mix_GetError());
        return;
    }
    Mix_VolumeMusic(MixerVolume(ClampVolume(volume)));
    // The player plays one stream: starting this one halts the one before.
    if (Mix_PlayMusic(copy->music, loop ? -1 : 1) != 0) {
        Log::Write("Audio clip could not be played: " + clip.Name() + ": " + Mix_GetError());
        _stream = {};
        return;
    }
    _stream = {voice, loop};
}

void MixerAudioBackend::Stop(VoiceId voice) {
    CheckDevice();
    std::erase_if(_waiting, [&](const WaitingVoice& entry) { return entry.voice == voice; });
    if (IsStream(voice)) {
        Mix_HaltMusic();
        _stream = {};
        return;
    }
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    _channels[static_cast<size_t>(channel)] = {};
}

void MixerAudioBackend::Pause(VoiceId voice) {
    CheckDevice();
    if (WaitingVoice* waiting = FindVoice(_waiting, voice)) {
        waiting->paused = true;
    } else if (IsStream(voice)) {
        Mix_PauseMusic();
    } else if (const int channel = ChannelOf(voice); channel >= 0) {
        Mix_Pause(channel);
    }
}

void MixerAudioBackend::Resume(VoiceId voice) {
    CheckDevice();
    if (WaitingVoice* waiting = FindVoice(_waiting, voice)) {
        waiting->paused = false;
        if (_deviceSettled) StartWaitingVoices();
    } else if (IsStream(voice)) {
        Mix_ResumeMusic();
    } else if (const int channel = ChannelOf(voice); channel >= 0) {
        Mix_Resume(channel);
    }
}

void MixerAudioBackend::SetVolume(VoiceId voice, float volume) {
    CheckDevice();
    if (WaitingVoice* waiting = FindVoice(_waiting, voice)) {
        waiting->volume = ClampVolume(volume);
    } else if (IsStream(voice)) {
        Mix_VolumeMusic(MixerVolume(ClampVolume(volume)));
    } else if (const int channel = ChannelOf(voice); channel >= 0) {
        Mix_Volume(channel, MixerVolume(ClampVolume(volume)));
    }
}

VoiceState MixerAudioBackend::State(VoiceId voice) const {
    if (const WaitingVoice* waiting = FindVoice(_waiting, voice)) {
        if (waiting->clip.expired()) return VoiceState::Ended;
        return waiting->paused ? VoiceState::Paused : VoiceState::Playing;
    }
    if (IsStream(voice)) return Mix_PausedMusic() != 0 ? VoiceState::Paused : VoiceState::Playing;
    const int channel = ChannelOf(voice);
    if (channel < 0) return VoiceState::Ended;
    return Mix_Paused(channel) != 0 ? VoiceState::Paused : VoiceState::Playing;
}

void MixerAudioBackend::Advance(float seconds) {
    assert(seconds >= 0.0f);
    (void)seconds;  // the device plays in real time; nothing to advance
    CheckDevice();
}

void MixerAudioBackend::StopAll() {
    CheckDevice();
    _waiting.clear();
    if (!_open) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    _channels.assign(CHANNEL_COUNT, {});
    _stream = {};
}

int MixerAudioBackend::ChannelOf(VoiceId voice) const {
    if (voice == NO_VOICE || !_open) return -1;
    for (size_t channel = 0; channel < _channels.size(); ++channel) {
        if (_channels[channel].voice != voice) continue;
        return Mix_Playing(static_cast<int>(channel)) != 0 ? static_cast<int>(channel) : -1;
    }
    return -1;
}

bool MixerAudioBackend::IsStream(VoiceId voice) const {
    return voice != NO_VOICE && _open && voice == _stream.voice && Mix_PlayingMusic() != 0;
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
