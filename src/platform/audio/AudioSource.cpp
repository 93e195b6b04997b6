/*
 * Starts, holds and ends the voices of one source through whatever backend Audio::Backend()
 * returns at the time of the call. Play keeps a single voice id for the source's own clip, while
 * PlayOneShot adds ids to a list with their volume scales. Pause, UnPause and Stop reach both
 * kinds through ForEachVoice. With no backend, nothing sounds, but mute, volume and the cleared
 * ids are still stored.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/Audio.h"

#include <algorithm>

namespace Engine {

void AudioSource::Awake() {
    if (playOnAwake) Play();
}

void AudioSource::OnDestroy() { Stop(); }

void AudioSource::Play() {
    AudioBackend* backend = Audio::Backend();
    if (!backend) return;
    // The old voice must stop before its id is overwritten, or a loop would play on with nothing
    // left to stop it. This also happens when the new clip then fails to load.
    if (_voice != NO_VOICE) backend->Stop(_voice);
    const auto loaded = stream ? Audio::StreamedClip(clip) : Audio::Clip(clip);
    _voice = loaded ? backend->Play(*loaded, EffectiveVolume(1.0f), loop) : NO_VOICE;
}

void AudioSource::PlayOneShot(const AudioClipRef& oneShot, float volumeScale) {
    AudioBackend* backend = Audio::Backend();
    const auto loaded = backend ? Audio::Clip(oneShot) : nullptr;
    if (!loaded) return;
    // Forget one-shots that have ended, so a long session keeps a short list.
    _oneShots.erase(std::remove_if(_oneShots.begin(), _oneShots.end(),
                                   [&](const auto& entry) { return backend->State(entry.first) == VoiceState::Ended; }),
                    _oneShots.end());
    // The scale is kept so SetMute can work the volume out again: volume 0.8 and scale 0.5 give
    // 0.4, 0 while muted, then 0.4 again.
    _oneShots.emplace_back(backend->Play(*loaded, EffectiveVolume(volumeScale), false), volumeScale);
}

void AudioSource::ForEachVoice(void (*action)(AudioBackend&, VoiceId)) {
    AudioBackend* backend = Audio::Backend();
    if (!backend) return;
    if (_voice != NO_VOICE) action(*backend, _voice);
    for (const auto& [voice, scale] : _oneShots) action(*backend, voice);
}

void AudioSource::Pause() {
    ForEachVoice([](AudioBackend& backend, VoiceId voice) { backend.Pause(voice); });
}

void AudioSource::UnPause() {
    ForEachVoice([](AudioBackend& backend, VoiceId voice) { backend.Resume(voice); });
}

void AudioSource::Stop() {
    ForEachVoice([](AudioBackend& backend, VoiceId voice) { backend.Stop(voice); });
    _voice = NO_VOICE;
    _oneShots.clear();
}

bool AudioSource::IsPlaying() const {
    const AudioBackend* backend = Audio::Backend();
    return backend && backend->IsPlaying(_voice);
}

void AudioSource::SetMute(bool mute) {
    _mute = mute;
    AudioBackend* backend = Audio::Backend();
    if (!backend) return;
    backend->SetVolume(_voice, EffectiveVolume(1.0f));
    for (const auto& [voice, scale] : _oneShots) backend->SetVolume(voice, EffectiveVolume(scale));
}

void AudioSource::SetVolume(float value) {
    volume = value;
    // Passing the current flag pushes the new volume to the voices; a muted source stays at 0
    // until unmuted.
    SetMute(_mute);
}

void AudioSource::Register(ComponentRegistry& registry) {
    registry.Register<AudioSource>([](auto& t) {
        t.Field("clip", &AudioSource::clip)
            .Field("volume", &AudioSource::volume)
            .Field("loop", &AudioSource::loop)
            .Field("playOnAwake", &AudioSource::playOnAwake)
            .Field("stream", &AudioSource::stream)
            .Property("mute", &AudioSource::Mute, &AudioSource::SetMute);
    });
}

}  // namespace Engine
