// The state-variable filter's coefficients follow from the prewarped cutoff g = tan(pi f / fs)
// and damping k = 1 / q; they are recomputed only when the cutoff or q changes.
#include "Filter.h"

#include "SampleBuffer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace SoundGen {

// The unclamped request is what gets stored, so Process compares like with like: a request above
// the limit is tuned once, not again for each sample. The limit is 0.45 of the sample rate, 19845
// Hz at 44.1 kHz, because the tangent grows without bound towards half the rate. The q divides, so
// it must not be zero.
void StateVariableFilter::Tune(double cutoffHz, double q) {
    _cutoff = cutoffHz;
    _q = q;
    const double limited = std::clamp(cutoffHz, 10.0, SAMPLE_RATE * 0.45);
    _g = std::tan(std::numbers::pi * limited / SAMPLE_RATE);
    _k = 1.0 / q;
    _a1 = 1.0 / (1.0 + _g * (_g + _k));
    _a2 = _g * _a1;
    _a3 = _g * _a2;
}

double StateVariableFilter::Process(double input, FilterMode mode, double cutoffHz, double q) {
    if (cutoffHz != _cutoff || q != _q) Tune(cutoffHz, q);
    const double v3 = input - _state2;
    const double band = _a1 * _state1 + _a2 * v3;
    const double low = _state2 + _a2 * _state1 + _a3 * v3;
    // Each state becomes twice the new output minus its old value, the trapezoidal rule's memory
    // for the next sample; both outputs must be computed before either state changes.
    _state1 = 2.0 * band - _state1;
    _state2 = 2.0 * low - _state2;
    switch (mode) {
        case FilterMode::LowPass: return low;
        case FilterMode::BandPass: return band;
        // The high band is what remains of the input once the damped band and the low band are
        // taken away.
        case FilterMode::HighPass: return input - _k * band - low;
    }
    return low;
}

void Filter(std::vector<double>& signal, FilterMode mode, double cutoffHz, double q) {
    StateVariableFilter filter;
    for (double& value : signal) value = filter.Process(value, mode, cutoffHz, q);
}

void SweepFilter(std::vector<double>& signal, FilterMode mode, const std::function<double(double)>& cutoffAt,
                 double q) {
    // One filter runs through the whole signal, starting from silence, so its memory carries from
    // sample to sample but not into the next call.
    StateVariableFilter filter;
    for (size_t i = 0; i < signal.size(); ++i) {
        signal[i] = filter.Process(signal[i], mode, cutoffAt(static_cast<double>(i) / SAMPLE_RATE), q);
    }
}

}  // namespace SoundGen
