// Each partial keeps its own phase and a gain that shrinks by a constant factor per sample (an
// exact exponential decay without calling exp per sample). Pitch bends are computed once per
// sample and shared by all partials, so they stay in tune with each other.
#include "Tone.h"

#include "Oscillator.h"
#include "SampleBuffer.h"

#include <algorithm>
#include <cmath>

namespace SoundGen {
namespace {

struct PartialState {
    double ratio;
    double phase;
    double gain;
    double decayPerSample;
};

// Pitch multiplier at `seconds` from glide and vibrato (1 when neither is set).
double PitchBend(const ToneSpec& spec, double seconds) {
    double cents = 0.0;
    if (spec.glideCents != 0.0 && spec.glideSeconds > 0.0) {
        cents += spec.glideCents * std::exp(-5.0 * seconds / spec.glideSeconds);
    }
    if (spec.vibratoCents != 0.0) {
        const double fadeIn = spec.vibratoDelay > 0.0 ? std::min(1.0, seconds / spec.vibratoDelay) : 1.0;
        cents += spec.vibratoCents * fadeIn * Sine(spec.vibratoHz * seconds);
    }
    return cents == 0.0 ? 1.0 : std::exp2(cents / 1200.0);
}

std::vector<PartialState> AudiblePartials(const ToneSpec& spec) {
    const double highestBend = std::exp2((std::max(0.0, spec.glideCents) + std::abs(spec.vibratoCents)) / 1200.0);
    std::vector<PartialState> states;
    for (const Partial& partial : spec.partials) {
        if (spec.frequency * partial.ratio * highestBend >= SAMPLE_RATE * 0.45) continue;
        const double decayPerSample = Decay(1.0 / SAMPLE_RATE, partial.decaySeconds);
        states.push_back({partial.ratio, partial.phase, partial.amplitude, decayPerSample});
    }
    return states;
}

}  // namespace

std::vector<double> RenderTone(const ToneSpec& spec) {
    std::vector<double> signal(FramesIn(spec.seconds), 0.0);
    std::vector<PartialState> partials = AudiblePartials(spec);
    const bool bends = spec.glideCents != 0.0 || spec.vibratoCents != 0.0;
    const double baseStep = spec.frequency / SAMPLE_RATE;
    for (size_t i = 0; i < signal.size(); ++i) {
        const double seconds = static_cast<double>(i) / SAMPLE_RATE;
        const double step = bends ? baseStep * PitchBend(spec, seconds) : baseStep;
        double sum = 0.0;
        for (PartialState& partial : partials) {
            sum += partial.gain * Sine(partial.phase);
            partial.phase += partial.ratio * step;
            partial.gain *= partial.decayPerSample;
        }
        signal[i] = sum * spec.envelope.Level(seconds, spec.heldSeconds);
    }
    return signal;
}

}  // namespace SoundGen
