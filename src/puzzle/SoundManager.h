// The puzzle's clip holder: the sounds of play, kept by one long-lived object and played through
// the sound bus (so the effects switch silences them). Not to be confused with the bus itself,
// UITemplate::SoundManager.
#pragma once

#include "platform/core/ComponentRegistry.h"

class SoundManager : public Engine::Component {
    ENGINE_COMPONENT(SoundManager)
public:
    static inline SoundManager* Instance = nullptr;

    Engine::AudioClipRef MoveTileSound;
    Engine::AudioClipRef Star1Sound;
    Engine::AudioClipRef Star2Sound;
    Engine::AudioClipRef Star3Sound;
    Engine::AudioClipRef PathCompletedSound;  // kept for the content; no moment of play uses it
    Engine::AudioClipRef HintSound;
    Engine::AudioClipRef ScoreSound;
    Engine::AudioClipRef GoalSound;
    Engine::AudioClipRef InvalidActionSound;  // a move or a button that is not allowed

    // Plays a clip of the live holder through the bus at volume 1, once; nothing when none lives.
    static void PlayClip(Engine::AudioClipRef SoundManager::*clip);

    void Awake() override;
    void OnDestroy() override;

    static void Register(Engine::ComponentRegistry& registry);
};
