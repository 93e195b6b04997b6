// Skipping a level from the pause panel: the player pays the skip price (NumCoinForSkipGame of
// the application record) and the level counts as passed with no stars, so the next one opens
// now and stays open in the level grid; then the next level is played (the pack grid after the
// last level of a pack, as after a win). A level already won is not paid for again: the skip
// just plays the next one, as the result dialog's next button does.
#pragma once

namespace LevelSkip {

// The skip price in coins: NumCoinForSkipGame of the application record.
int Price();
// True while the player's coins cover the price.
bool Affordable();

// Pays for and skips the level being played (`levelWon`: it has been solved already, nothing
// is paid); false (logged, nothing changed) when the balance is below the price.
bool SkipCurrentLevel(bool levelWon);

}  // namespace LevelSkip
