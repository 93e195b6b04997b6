// A small room: eight damped feedback combs in parallel into four allpasses, per channel, with
// slightly different delay lengths on the right for width. Gives clips a short, soft space; on a
// looping buffer it runs round the loop so the tail of the end decays into the start.
#pragma once

#include "SampleBuffer.h"

namespace SoundGen {

struct ReverbSettings {
    double roomSize = 0.5;  // 0..1: the tail lasts longer as it grows
    double damping = 0.5;   // 0..1: how fast high frequencies die away in the tail
    double wet = 0.2;       // level of the reverberated sound added to the dry one
};

// Adds the room's reverberation of `buffer` to it, in place.
void ApplyReverb(SampleBuffer& buffer, const ReverbSettings& settings);

}  // namespace SoundGen
