// The background-music player: bus requests and the music switch on one looping source.
#include "audio/MusicController.h"

#include "audio/SoundManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/KeepFirstAcrossScenes.h"

namespace UITemplate {

void MusicController::Awake() {
    if (keepAcrossScenes && !Engine::KeepFirstAcrossScenes(*this, _kept)) {
        _isCopy = true;
        return;
    }
    OnToggleMusic(SoundManager::MusicOn());
    SoundManager::PlayMusic(MusicType::Default, 1.0f);
}

void MusicController::OnEnable() {
    if (_isCopy) return;
    _subscriptions.Listen(SoundManager::PlayMusicAction, [this](MusicType music, float volume) { OnPlayMusic(music, volume); });
    _subscriptions.Listen(SoundManager::MuteAction, [this](bool mute) { OnMute(mute); });
    _subscriptions.Listen(SoundManager::ToggleMusic, [this](bool enable) { OnToggleMusic(enable); });
}

void MusicController::OnDisable() { _subscriptions.Clear(); }

void MusicController::OnDestroy() {
    _subscriptions.Clear();
    if (_kept == this) _kept = nullptr;
}

void MusicController::OnApplicationPause(bool paused) {
    Engine::AudioSource* source = _source.Get();
    if (_isCopy || !source) return;
    if (paused) {
        source->Pause();
    } else if (SoundManager::MusicOn()) {
        source->UnPause();
    }
}

void MusicController::OnToggleMusic(bool enable) {
    Engine::AudioSource* source = _source.Get();
    if (!source) return;
    if (!enable) {
        source->Pause();
    } else if (!source->IsPlaying()) {
        source->Play();
    }
}

void MusicController::OnMute(bool mute) {
    if (Engine::AudioSource* source = _source.Get()) source->SetMute(mute);
}

void MusicController::OnPlayMusic(MusicType music, float volume) {
    Engine::AudioSource* source = _source.Get();
    if (!source) return;
    source->clip = ClipForType(_clips, music, _defaultMusic);
    source->SetVolume(volume);
    if (SoundManager::MusicOn()) source->Play();
}

void MusicController::Register(Engine::ComponentRegistry& registry) {
    registry.Register<MusicController>([](auto& t) {
        t.Field("_defaultMusic", &MusicController::_defaultMusic)
            .Field("_clips", &MusicController::_clips)
            .Field("_source", &MusicController::_source)
            .Field("keepAcrossScenes", &MusicController::keepAcrossScenes);
    });
}

}  // namespace UITemplate
