// Skipping a level from the pause panel: the player pays the skip price (NumCoinForSkipGame of
// the application record) and the level counts as passed with no stars, so the next one opens
// now and stays open in the level grid; then the next level is played (the pack grid after the
// last level of a pack, as after a win).
#pragma once

namespace LevelSkip {

// Pays for and skips the level being played; false (logged, nothing changed) when the balance
// is below the price.
bool SkipCurrentLevel();

}  // namespace LevelSkip
