/*
 * Keeps the puzzle's clips reachable through the static Instance and hands them to the sound bus.
 * Awake sets up the holder, PlayClip reads from it, and OnDestroy and the reset hook clear the
 * pointer.
 */
#include "puzzle/SoundManager.h"

#include "audio/SoundManager.h"
#include "platform/base/ResetHooks.h"
#include "platform/core/KeepFirstAcrossScenes.h"

// The caller names a field, such as &SoundManager::HintSound, and needs no holder of its own.
void SoundManager::PlayClip(Engine::AudioClipRef SoundManager::*clip) {
    if (Instance) UITemplate::SoundManager::Play(Instance->*clip, 1.0f, false);
}

void SoundManager::Awake() { Engine::KeepFirstAcrossScenes(*this, Instance); }

void SoundManager::OnDestroy() {
    // A second holder being destroyed must not clear the pointer to the live one.
    if (Instance == this) Instance = nullptr;
}

void SoundManager::Register(Engine::ComponentRegistry& registry) {
    registry.Register<SoundManager>([](auto& t) {
        t.Field("MoveTileSound", &SoundManager::MoveTileSound)
            .Field("Star1Sound", &SoundManager::Star1Sound)
            .Field("Star2Sound", &SoundManager::Star2Sound)
            .Field("Star3Sound", &SoundManager::Star3Sound)
            .Field("PathCompletedSound", &SoundManager::PathCompletedSound)
            .Field("HintSound", &SoundManager::HintSound)
            .Field("ScoreSound", &SoundManager::ScoreSound)
            .Field("GoalSound", &SoundManager::GoalSound)
            .Field("InvalidActionSound", &SoundManager::InvalidActionSound);
    });
}

namespace {
const bool registered = Engine::ResetHooks::Add("puzzle sounds", [] { SoundManager::Instance = nullptr; });
}  // namespace
