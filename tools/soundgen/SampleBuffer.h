// Audio while it is being built: interleaved double samples (nominal range -1..1) at SAMPLE_RATE,
// mono or stereo. A looping buffer wraps everything written past its end round to its start, so
// the tails of the last notes ring on into the first ones and the loop joins without a seam.
#pragma once

#include <cstddef>
#include <vector>

namespace SoundGen {

constexpr int SAMPLE_RATE = 44100;

// Whole frames in `seconds` at SAMPLE_RATE, rounded to the nearest frame.
size_t FramesIn(double seconds);

class SampleBuffer {
public:
    // A silent buffer of `frames` frames; `loops` makes writes wrap round (see above).
    SampleBuffer(int channels, size_t frames, bool loops = false);

    int Channels() const { return _channels; }
    size_t Frames() const { return _frames; }
    bool Loops() const { return _loops; }
    double Seconds() const { return static_cast<double>(_frames) / SAMPLE_RATE; }

    // How often an effect with memory (reverb, echo) must run over the buffer: once, or for a loop
    // enough laps (at least 4 s) that its state at the start is the tail of the loop's own end.
    int EffectPasses() const;

    double Get(size_t frame, int channel) const { return _samples[frame * _channels + channel]; }
    void Set(size_t frame, int channel, double value) { _samples[frame * _channels + channel] = value; }

    // Adds a mono signal that starts `startSeconds` in, scaled by `gain` and placed by `pan`
    // (-1 left .. 1 right, equal power; ignored in mono). Samples past the end are dropped,
    // or wrapped to the start in a looping buffer.
    void AddSignal(const std::vector<double>& signal, double startSeconds, double gain, double pan = 0.0);
    // Adds `other` (same channel count and length) scaled by `gain`.
    void Mix(const SampleBuffer& other, double gain);

    // Largest absolute sample.
    double Peak() const;
    // Scales every sample so the peak sits at `decibels` relative to full scale (e.g. -3).
    void NormalizePeak(double decibels);
    // Ramps the first `seconds` up from silence along a raised-cosine curve.
    void FadeIn(double seconds);
    // Ramps the last `seconds` down to silence along a raised-cosine curve.
    void FadeOut(double seconds);

private:
    int _channels;
    size_t _frames;
    bool _loops;
    std::vector<double> _samples;
};

}  // namespace SoundGen
