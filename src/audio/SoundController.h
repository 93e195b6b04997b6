// The sound-effects player: while active it carries out the bus's effect requests (by type or
// by clip, once or looping), muting and the effects switch. One-shots layer on `_source`; the
// looping sound has `_loopSource` to itself (authored to loop), so a new loop replaces the old.
// The effects switch of the profile is read again for every request.
#pragma once

#include "audio/BusSubscriptions.h"
#include "audio/TypedClip.h"
#include "platform/core/ComponentRegistry.h"

#include <vector>

namespace Engine {
class AudioSource;
}

namespace UITemplate {

class SoundController : public Engine::Component {
    ENGINE_COMPONENT(SoundController)
public:
    // Set in the scene.
    Engine::AudioClipRef _defaultSound;  // played for a type that _clips does not list
    std::vector<SoundClip> _clips;
    Engine::Ref<Engine::AudioSource> _source;      // one-shot effects
    Engine::Ref<Engine::AudioSource> _loopSource;  // the looping effect; authored with loop on
    // When set, this player lives for the whole process and later kept players remove themselves.
    bool keepAcrossScenes = false;

    // Plays the clip of `sound` (see GetClipByType) with the same volume and loop flag.
    void OnPlaySound(SoundType sound, float volume, bool loop);
    // Nothing while effects are off; otherwise a one-shot at `volume` on _source, or, looping,
    // the clip on _loopSource at `volume`, replacing a loop that plays.
    void OnPlaySoundClip(const Engine::AudioClipRef& clip, float volume, bool loop);
    // Stops the looping effect.
    void OnStopSound();
    // Mutes or unmutes both sources (they keep playing silently).
    void OnMute(bool mute);
    // Switching effects off stops both sources; switching on changes nothing until the next request.
    void OnToggleEffects(bool enable);
    // The clip of the first _clips entry of `sound`, else _defaultSound.
    const Engine::AudioClipRef& GetClipByType(SoundType sound) const;

    // Applies the profile's effects switch (a kept copy removes itself instead).
    void Awake() override;
    // Subscribes the five handlers to the bus.
    void OnEnable() override;
    // Removes all five subscriptions again.
    void OnDisable() override;
    void OnDestroy() override;

    static void Register(Engine::ComponentRegistry& registry);

private:
    // The source, or null with one log line per player naming the missing field.
    Engine::AudioSource* SourceOrReport(const Engine::Ref<Engine::AudioSource>& source, const char* field);

    static inline SoundController* _kept = nullptr;
    bool _isCopy = false;
    bool _reportedMissingSource = false;
    BusSubscriptions _subscriptions;
};

}  // namespace UITemplate
