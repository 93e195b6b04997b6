// The background-music player: while active it carries out the bus's music requests, muting and
// the music switch on its one source, and pauses the music while the game is paused (in the
// background, minimised, a hidden page). At creation it applies the profile's music switch and
// asks the bus for the default music, which reaches the players that were active already; its
// own source keeps its authored clip.
#pragma once

#include "audio/BusSubscriptions.h"
#include "audio/TypedClip.h"
#include "platform/core/ComponentRegistry.h"

#include <vector>

namespace Engine {
class AudioSource;
}

namespace UITemplate {

class MusicController : public Engine::Component {
    ENGINE_COMPONENT(MusicController)
public:
    // Set in the scene.
    Engine::AudioClipRef _defaultMusic;  // played for a type that _clips does not list
    std::vector<MusicClip> _clips;
    Engine::Ref<Engine::AudioSource> _source;  // the music, authored to loop
    // When set, this player lives for the whole process and later kept players remove themselves.
    bool keepAcrossScenes = false;

    // Switching on starts the source's clip (unless it plays already); off pauses it.
    void OnToggleMusic(bool enable);
    // Mutes or unmutes the source.
    void OnMute(bool mute);
    // Takes the clip of `music` (first _clips entry, else _defaultMusic) at `volume`; starts it
    // only while music is on, so switching music on later starts this clip.
    void OnPlayMusic(MusicType music, float volume);

    // Applies the music switch, then asks the bus for the default music (a kept copy removes
    // itself instead and asks for nothing).
    void Awake() override;
    // Subscribes the three handlers to the bus.
    void OnEnable() override;
    // Removes the three subscriptions again.
    void OnDisable() override;
    void OnDestroy() override;
    // The game went to the background (the music pauses) or came back (it resumes while music is on).
    void OnApplicationPause(bool paused) override;

    static void Register(Engine::ComponentRegistry& registry);

private:
    static inline MusicController* _kept = nullptr;
    bool _isCopy = false;
    BusSubscriptions _subscriptions;
};

}  // namespace UITemplate
