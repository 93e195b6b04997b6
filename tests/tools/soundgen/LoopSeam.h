// Measures how a looping clip joins its end to its start, per channel, against how the signal
// moves everywhere else: a click at the seam shows as a step or a level change that the rest of
// the clip never makes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace SoundGenTest {

struct SeamCheck {
    bool joins = false;
    std::string detail;  // the measured numbers, for the failure message
};

// Checks channel `channel` of interleaved `samples` (`channels` per frame): the step from the last
// sample to the first must be no larger than the largest step inside the clip and than 4 times
// the typical (RMS) step, and the level change across the seam (50 ms either side) no larger than
// the largest such change across any point inside.
SeamCheck CheckLoopSeam(const std::vector<int16_t>& samples, int channels, int channel);

}  // namespace SoundGenTest
