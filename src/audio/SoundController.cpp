// The sound-effects player: bus requests become one-shots and loops on its two sources.
#include "audio/SoundController.h"

#include "audio/SoundManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Log.h"
#include "platform/base/ResetHooks.h"
#include "platform/core/KeepFirstAcrossScenes.h"

namespace UITemplate {

void SoundController::Awake() {
    if (keepAcrossScenes && !Engine::KeepFirstAcrossScenes(*this, _kept)) {
        _isCopy = true;
        return;
    }
    OnToggleEffects(SoundManager::EffectsOn());
}

void SoundController::OnEnable() {
    if (_isCopy) return;
    _subscriptions.Listen(SoundManager::PlaySoundAction,
                          [this](SoundType sound, float volume, bool loop) { OnPlaySound(sound, volume, loop); });
    _subscriptions.Listen(SoundManager::PlaySoundClipAction, [this](const Engine::AudioClipRef& clip, float volume,
                                                                    bool loop) { OnPlaySoundClip(clip, volume, loop); });
    _subscriptions.Listen(SoundManager::MuteAction, [this](bool mute) { OnMute(mute); });
    _subscriptions.Listen(SoundManager::ToggleEffects, [this](bool enable) { OnToggleEffects(enable); });
    _subscriptions.Listen(SoundManager::StopSoundAction, [this] { OnStopSound(); });
}

void SoundController::OnDisable() { _subscriptions.Clear(); }

void SoundController::OnDestroy() {
    _subscriptions.Clear();
    if (_kept == this) _kept = nullptr;
}

const Engine::AudioClipRef& SoundController::GetClipByType(SoundType sound) const {
    return ClipForType(_clips, sound, _defaultSound);
}

void SoundController::OnPlaySound(SoundType sound, float volume, bool loop) {
    OnPlaySoundClip(GetClipByType(sound), volume, loop);
}

void SoundController::OnPlaySoundClip(const Engine::AudioClipRef& clip, float volume, bool loop) {
    if (!SoundManager::EffectsOn() || clip.Empty()) return;
    if (!loop) {
        if (Engine::AudioSource* source = SourceOrReport(_source, "_source")) source->PlayOneShot(clip, volume);
        return;
    }
    if (Engine::AudioSource* source = SourceOrReport(_loopSource, "_loopSource")) {
        source->clip = clip;
        source->SetVolume(volume);
        source->Play();
    }
}

void SoundController::OnStopSound() {
    if (Engine::AudioSource* source = _loopSource.Get()) source->Stop();
}

void SoundController::OnMute(bool mute) {
    if (Engine::AudioSource* source = _source.Get()) source->SetMute(mute);
    if (Engine::AudioSource* source = _loopSource.Get()) source->SetMute(mute);
}

void SoundController::OnToggleEffects(bool enable) {
    if (enable) return;
    if (Engine::AudioSource* source = _source.Get()) source->Stop();
    if (Engine::AudioSource* source = _loopSource.Get()) source->Stop();
}

Engine::AudioSource* SoundController::SourceOrReport(const Engine::Ref<Engine::AudioSource>& source, const char* field) {
    Engine::AudioSource* found = source.Get();
    if (!found && !_reportedMissingSource) {
        _reportedMissingSource = true;
        Engine::Log::Write("SoundController on \"" + Owner().Name() + "\": no audio source in " + field + ", effects are dropped");
    }
    return found;
}

void SoundController::Register(Engine::ComponentRegistry& registry) {
    registry.Register<SoundController>([](auto& t) {
        t.Field("_defaultSound", &SoundController::_defaultSound)
            .Field("_clips", &SoundController::_clips)
            .Field("_source", &SoundController::_source)
            .Field("_loopSource", &SoundController::_loopSource)
            .Field("keepAcrossScenes", &SoundController::keepAcrossScenes);
    });
}

namespace {
// The sound bus lives beside its player: every program and test that plays sounds links both.
const bool registered = Engine::ResetHooks::Add("sound bus", [] {
    SoundManager::MuteAction = {};
    SoundManager::PlaySoundAction = {};
    SoundManager::PlaySoundClipAction = {};
    SoundManager::StopSoundAction = {};
    SoundManager::PlayMusicAction = {};
    SoundManager::SetMusicVolumeAction = {};
    SoundManager::SetSoundVolumeAction = {};
    SoundManager::ToggleMusic = {};
    SoundManager::ToggleEffects = {};
});
}  // namespace

}  // namespace UITemplate
