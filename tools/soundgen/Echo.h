// A feedback delay: repeats of the sound, each quieter and darker than the last. In stereo the
// repeats can bounce between left and right. Runs round a looping buffer like the reverb does.
#pragma once

#include "SampleBuffer.h"

namespace SoundGen {

struct EchoSettings {
    double delaySeconds = 0.3;  // time between repeats
    double feedback = 0.35;     // level of each repeat relative to the one before, 0..<1
    double wet = 0.25;          // level of the first repeat added to the dry sound
    double toneHz = 3000.0;     // repeats are low-passed here, so they soften as they fade
    bool pingPong = false;      // stereo only: repeats alternate between the channels
};

// Adds the echoes of `buffer` to it, in place.
void ApplyEcho(SampleBuffer& buffer, const EchoSettings& settings);

}  // namespace SoundGen
