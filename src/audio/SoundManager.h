// The sound bus: any code asks for a sound, music, muting or a volume change through these
// static operations, and whichever player components are active carry it out. Requests raised
// while no player is active are dropped. Each operation raises exactly one event.
#pragma once

#include "audio/SoundSwitches.h"
#include "platform/base/Event.h"
#include "platform/core/Asset.h"

namespace UITemplate {

enum class SoundType { Button = 0, BackButton = 1, Wheel = 2, Money = 3, RankUp = 4 };
enum class MusicType { Default = 0 };

class SoundManager {
public:
    static inline Engine::Event<bool> MuteAction;
    static inline Engine::Event<SoundType, float, bool> PlaySoundAction;
    static inline Engine::Event<const Engine::AudioClipRef&, float, bool> PlaySoundClipAction;
    static inline Engine::Event<> StopSoundAction;
    static inline Engine::Event<MusicType, float> PlayMusicAction;
    static inline Engine::Event<float> SetMusicVolumeAction;
    static inline Engine::Event<float> SetSoundVolumeAction;
    static inline Engine::Event<bool> ToggleMusic;
    static inline Engine::Event<bool> ToggleEffects;

    static void Play(SoundType sound, float volume = 1.0f, bool loop = false) { PlaySoundAction.Raise(sound, volume, loop); }
    static void Play(const Engine::AudioClipRef& clip, float volume = 1.0f, bool loop = false) {
        PlaySoundClipAction.Raise(clip, volume, loop);
    }
    static void StopSoundLooping() { StopSoundAction.Raise(); }
    static void PlayMusic(MusicType music, float volume = 1.0f) { PlayMusicAction.Raise(music, volume); }
    static void SetMute(bool mute) { MuteAction.Raise(mute); }
    // The run time is accepted for callers that fade, and ignored.
    static void SetMusicVolume(float volume, float /*runTime*/) { SetMusicVolumeAction.Raise(volume); }
    static void SetMusicVolume(float volume) { SetMusicVolumeAction.Raise(volume); }
    static void SetSoundVolume(float volume) { SetSoundVolumeAction.Raise(volume); }
    static void OnToggleMusic(bool state) { ToggleMusic.Raise(state); }
    static void OnToggleEffects(bool state) { ToggleEffects.Raise(state); }

    // Where the players read the sound switches; `switches` must outlive its use, null
    // uninstalls. While none is installed both switches count as on.
    static void UseSwitches(const SoundSwitches* switches) { _switches = switches; }
    static bool EffectsOn() { return !_switches || _switches->IsSound(); }
    static bool MusicOn() { return !_switches || _switches->IsMusic(); }

private:
    static inline const SoundSwitches* _switches = nullptr;
};

}  // namespace UITemplate
