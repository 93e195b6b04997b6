// The raw waves everything is made of: a table sine (fast and identical on every run) and
// white noise from the engine's seeded generator, so a seed always gives the same clip.
#pragma once

#include "platform/base/Random.h"

#include <vector>

namespace SoundGen {

// sin(2 pi * phase) for a phase in cycles (any value; only the fraction counts), read from a
// 4096-entry table with linear interpolation (error below -130 dB).
double Sine(double phase);

// `seconds` of white noise in -1..1 drawn from `random`.
std::vector<double> WhiteNoise(double seconds, Engine::Random& random);

}  // namespace SoundGen
