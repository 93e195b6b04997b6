// The outcome of the current attempt: the stars the ball collected, whether it reached the goal,
// the win recorded in the progress entries and in its pack's statistics, and the result dialog
// that shows it.
#pragma once

#include "platform/core/ComponentRegistry.h"

class LevelResult {
public:
    int stars = 0;
    bool goalAchieved = false;

    // A fresh attempt: selects the played level (below), no stars, no goal; makes the hidden result dialog under `canvas` from
    // `dialogPrefab` (none when either is missing).
    void Begin(Engine::World& world, Engine::GameObject* canvas, const Engine::PrefabRef& dialogPrefab);
    // Records the win of the level being played in the progress entries and, in the standard mode
    // (whose packs are the level groups), the group's completed count and average time: the
    // seconds of scaled time since Begin, so a paused game does not count.
    void Record() const;
    // Makes the level being played the profile's current group and level (the standard mode's
    // packs are the level groups; a rotation level belongs to none and becomes level 0), so the
    // screens that read the profile's selection see the level on the board.
    static void SelectPlayedLevel();
    // Opens the result dialog with `count` stars, once.
    void ShowDialog(int count);
    // The result dialog of this attempt (null before the level scene is laid).
    Engine::GameObject* Dialog() const { return _dialog.Get(); }

private:
    Engine::Ref<Engine::GameObject> _dialog;
    double _beganAt = 0.0;  // scaled time at Begin
};
