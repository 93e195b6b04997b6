// One delay line per channel, low-passed (one pole) where it is read, for what is heard and what
// is fed back alike. In ping-pong mode the mono input enters the left line and each line feeds
// the other, so repeats alternate sides.
#include "Echo.h"

#include <cassert>
#include <cmath>
#include <numbers>
#include <vector>

namespace SoundGen {

void ApplyEcho(SampleBuffer& buffer, const EchoSettings& settings) {
    assert(settings.feedback >= 0.0 && settings.feedback < 1.0);
    const int channels = buffer.Channels();
    const bool pingPong = settings.pingPong && channels == 2;
    const size_t length = FramesIn(settings.delaySeconds);
    assert(length > 0);
    const double smoothing = std::exp(-2.0 * std::numbers::pi * settings.toneHz / SAMPLE_RATE);

    std::vector<std::vector<double>> lines(channels, std::vector<double>(length, 0.0));
    double lowPassed[2] = {0.0, 0.0};
    size_t position = 0;
    const SampleBuffer dry = buffer;
    const int passes = buffer.EffectPasses();
    for (int pass = 0; pass < passes; ++pass) {
        const bool last = pass == passes - 1;
        for (size_t frame = 0; frame < buffer.Frames(); ++frame) {
            double mono = 0.0;
            for (int channel = 0; channel < channels; ++channel) mono += dry.Get(frame, channel) / channels;
            for (int channel = 0; channel < channels; ++channel) {
                lowPassed[channel] = lines[channel][position] * (1.0 - smoothing) + lowPassed[channel] * smoothing;
            }
            for (int channel = 0; channel < channels; ++channel) {
                const double input = pingPong ? (channel == 0 ? mono : 0.0) : dry.Get(frame, channel);
                const int source = pingPong ? 1 - channel : channel;
                lines[channel][position] = input + lowPassed[source] * settings.feedback;
                if (last) buffer.Set(frame, channel, dry.Get(frame, channel) + lowPassed[channel] * settings.wet);
            }
            position = (position + 1) % length;
        }
    }
}

}  // namespace SoundGen
