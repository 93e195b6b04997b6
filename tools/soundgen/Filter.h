// A state-variable filter (the trapezoidal, zero-delay-feedback form): low-, band- and high-pass
// from one structure, stable while its cutoff moves, which the sweeps of slides and brass need.
#pragma once

#include <functional>
#include <vector>

namespace SoundGen {

enum class FilterMode { LowPass, BandPass, HighPass };

class StateVariableFilter {
public:
    // Filters one sample at `cutoffHz` (clamped below Nyquist) with resonance `q` (0.707 is flat).
    double Process(double input, FilterMode mode, double cutoffHz, double q);

private:
    void Tune(double cutoffHz, double q);

    double _state1 = 0.0;
    double _state2 = 0.0;
    double _cutoff = -1.0;
    double _q = -1.0;
    double _g = 0.0;
    double _k = 0.0;
    double _a1 = 0.0;
    double _a2 = 0.0;
    double _a3 = 0.0;
};

// Filters `signal` in place at a fixed cutoff.
void Filter(std::vector<double>& signal, FilterMode mode, double cutoffHz, double q = 0.707);

// Filters `signal` in place with the cutoff given by `cutoffAt(seconds since the start)`.
void SweepFilter(std::vector<double>& signal, FilterMode mode, const std::function<double(double)>& cutoffAt,
                 double q = 0.707);

}  // namespace SoundGen
