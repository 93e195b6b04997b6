// Mixing, levels and fades of the buffers every clip is built in.
// Fades use a raised cosine, whose slope is zero at both ends, so they add no click of their own.
#include "SampleBuffer.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>

namespace SoundGen {
namespace {

// Gain of the raised-cosine ramp at `position` in 0..1 (0 silent, 1 full).
double RampGain(double position) { return 0.5 - 0.5 * std::cos(std::numbers::pi * position); }

}  // namespace

// Rounds to the nearest frame, so a length a hair under a whole number does not lose one: 32 s
// gives 1411200. Negative times must not come here, as the count is unsigned.
size_t FramesIn(double seconds) { return static_cast<size_t>(std::llround(seconds * SAMPLE_RATE)); }

// Starts silent. At most two channels fit the pair of gains in AddSignal, and at least one frame
// is needed because looping takes positions modulo the frame count.
SampleBuffer::SampleBuffer(int channels, size_t frames, bool loops)
    : _channels(channels), _frames(frames), _loops(loops), _samples(frames * static_cast<size_t>(channels), 0.0) {
    assert(channels == 1 || channels == 2);
    assert(frames > 0);
}

int SampleBuffer::EffectPasses() const {
    constexpr double SETTLE_SECONDS = 4.0;
    // A loop gets one final pass plus enough full rounds to cover 4 s: a 32 s loop runs 2 passes,
    // a 1.5 s loop 4.
    return _loops ? 1 + static_cast<int>(std::ceil(SETTLE_SECONDS / Seconds())) : 1;
}

void SampleBuffer::AddSignal(const std::vector<double>& signal, double startSeconds, double gain, double pan) {
    // Pan becomes an angle from 0 to 90 degrees. Centre gives both sides about 0.707, and since
    // the squares add up to 1, the power stays even across the field. Mono ignores pan.
    const double angle = (std::clamp(pan, -1.0, 1.0) + 1.0) * std::numbers::pi / 4.0;
    const double channelGain[2] = {_channels == 1 ? gain : gain * std::cos(angle), gain * std::sin(angle)};
    const long long frameCount = static_cast<long long>(_frames);
    long long frame = std::llround(startSeconds * SAMPLE_RATE);
    for (double value : signal) {
        long long target = frame++;
        if (_loops) {
            // The remainder of a negative number is negative in C++, hence the second step. In the
            // music loop a start at -0.15 s is frame -6615, which lands on 1404585, near the end.
            target = ((target % frameCount) + frameCount) % frameCount;
        } else if (target < 0 || target >= frameCount) {
            continue;
        }
        for (int channel = 0; channel < _channels; ++channel) {
            // Samples are interleaved by frame and added to what is there, so sums may pass 1
            // until the level is set.
            _samples[static_cast<size_t>(target) * _channels + channel] += value * channelGain[channel];
        }
    }
}

void SampleBuffer::Mix(const SampleBuffer& other, double gain) {
    assert(other._channels == _channels && other._frames == _frames);
    for (size_t i = 0; i < _samples.size(); ++i) _samples[i] += other._samples[i] * gain;
}

double SampleBuffer::Peak() const {
    double peak = 0.0;
    for (double value : _samples) peak = std::max(peak, std::abs(value));
    return peak;
}

void SampleBuffer::NormalizePeak(double decibels) {
    const double peak = Peak();
    assert(peak > 0.0 && "a clip must not be silent");
    // One gain for all channels keeps the stereo balance; -20 dB puts the loudest sample at 0.1.
    const double gain = std::pow(10.0, decibels / 20.0) / peak;
    for (double& value : _samples) value *= gain;
}

void SampleBuffer::FadeIn(double seconds) {
    const size_t length = std::min(FramesIn(seconds), _frames);
    for (size_t frame = 0; frame < length; ++frame) {
        // The first frame is silenced and the ramp reaches full level on the frame just after it.
        // A length of zero skips the loop, so nothing is divided by zero.
        const double gain = RampGain(static_cast<double>(frame) / length);
        for (int channel = 0; channel < _channels; ++channel) Set(frame, channel, Get(frame, channel) * gain);
    }
}

void SampleBuffer::FadeOut(double seconds) {
    const size_t length = std::min(FramesIn(seconds), _frames);
    for (size_t i = 0; i < length; ++i) {
        // Counts back from the end, mirroring FadeIn, so the very last frame is exactly silent.
        const size_t frame = _frames - 1 - i;
        const double gain = RampGain(static_cast<double>(i) / length);
        for (int channel = 0; channel < _channels; ++channel) Set(frame, channel, Get(frame, channel) * gain);
    }
}

}  // namespace SoundGen
