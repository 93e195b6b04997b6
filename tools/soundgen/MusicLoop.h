// The calm background music: a 32-second stereo loop in C major at 90 beats per minute, of soft
// pad chords, a music-box melody on the pentatonic scale with echoes, a quiet harp pulse and a
// round bass. Rendered in a looping buffer of exactly 12 bars (1,411,200 frames), so its end
// flows straight back into its start.
#pragma once

#include "SampleBuffer.h"

namespace SoundGen {

// The whole loop, not yet normalised.
SampleBuffer MusicCalm();

}  // namespace SoundGen
