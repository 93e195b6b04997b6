// Envelope curves. The attack follows a half sine (zero slope at silence), the decay an
// exponential that settles on the sustain level (no decay: straight to it), the release a squared ramp to exact silence.
#include "Envelope.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace SoundGen {
namespace {

constexpr double LN_1000 = 6.907755278982137;  // ln(1000): 60 dB

}  // namespace

double Decay(double seconds, double seconds60dB) {
    if (seconds60dB <= 0.0) return 1.0;
    return std::exp(-LN_1000 * seconds / seconds60dB);
}

double Adsr::Level(double seconds, double heldSeconds) const {
    if (seconds < 0.0) return 0.0;
    const double t = std::min(seconds, heldSeconds);
    double level = sustain;
    if (t < attack) {
        level = 0.5 - 0.5 * std::cos(std::numbers::pi * t / attack);
    } else if (decay > 0.0) {
        // Falls towards the sustain level and is within 60 dB of the fall at the end of the decay.
        level = sustain + (1.0 - sustain) * Decay(t - attack, decay);
    }
    if (seconds <= heldSeconds) return level;
    if (release <= 0.0) return 0.0;
    const double remaining = 1.0 - (seconds - heldSeconds) / release;
    return remaining > 0.0 ? level * remaining * remaining : 0.0;
}

}  // namespace SoundGen
