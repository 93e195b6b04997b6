// The game's sound effects, one function each. Every function builds its clip from the same
// instruments and effects with its own fixed seed, so clips are reproducible one by one.
// The results are not yet normalised: ClipCatalog sets each clip's final level.
#pragma once

#include "SampleBuffer.h"

namespace SoundGen {

// A tile sliding into its cell: a soft wooden slide ending in a click. Mono.
SampleBuffer TileMove();
// The chime of the `star`-th star (1..3) lighting in the result dialog; each a step higher.
SampleBuffer StarChime(int star);
// A short happy arpeggio for a completed path.
SampleBuffer PathCompleted();
// A gentle magical shimmer when a hint shows.
SampleBuffer Hint();
// A bright ping when the ball collects a star.
SampleBuffer StarCollected();
// A warm success chord when the ball reaches the goal.
SampleBuffer Goal();
// A dull, muffled double knock, falling: the move or the button is not allowed.
SampleBuffer InvalidAction();
// A soft UI tap for buttons.
SampleBuffer Button();
// A softer, lower tap for back buttons.
SampleBuffer BackButton();
// The ticking of the daily wheel; a loop that repeats seamlessly.
SampleBuffer Wheel();
// Coins tumbling onto a pile.
SampleBuffer Money();
// A fanfare-like flourish for a rank-up.
SampleBuffer RankUp();

}  // namespace SoundGen
