// Comb and allpass delay lengths are mutually prime-ish sample counts at 44.1 kHz, so their
// echoes do not line up into a metallic ring. The input is the mono sum of the channels.
#include "Reverb.h"

#include <array>
#include <vector>

namespace SoundGen {
namespace {

// These are frame counts, so the comb echoes of 25 to 37 ms hold only at 44.1 kHz; another sample
// rate would change the size of the room.
constexpr std::array<size_t, 8> COMB_LENGTHS = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::array<size_t, 4> ALLPASS_LENGTHS = {556, 441, 341, 225};
constexpr size_t RIGHT_SPREAD = 23;
// Eight combs are summed and each builds up through its feedback, so the input is scaled well down
// first; WET_SCALE brings part of that level back.
constexpr double INPUT_GAIN = 0.015;
constexpr double WET_SCALE = 3.0;
constexpr double ALLPASS_FEEDBACK = 0.5;

// A ring buffer: Read gives the value written exactly `length` steps earlier. Each step must read
// before it writes, because the write replaces that same slot. The length must be at least 1.
class DelayLine {
public:
    explicit DelayLine(size_t length) : _samples(length, 0.0) {}
    double Read() const { return _samples[_position]; }
    void WriteAndAdvance(double value) {
        _samples[_position] = value;
        _position = (_position + 1) % _samples.size();
    }

private:
    std::vector<double> _samples;
    size_t _position = 0;
};

// A feedback comb whose feedback path is low-passed, so the tail darkens as it decays.
class DampedComb {
public:
    explicit DampedComb(size_t length) : _line(length) {}
    double Process(double input, double feedback, double damping) {
        const double output = _line.Read();
        // Damping is the share of the previous value kept: 0 feeds the echo back unchanged, more
        // of it dulls every round trip. The smoothing does not raise the level, so a feedback
        // below 1 keeps the loop dying away.
        _lowPassed = output * (1.0 - damping) + _lowPassed * damping;
        _line.WriteAndAdvance(input + _lowPassed * feedback);
        return output;
    }

private:
    DelayLine _line;
    double _lowPassed = 0.0;
};

// Turns each echo into a denser series. A single 1 going in comes out as -1 at once, then as 1,
// 0.5, 0.25 and so on, one delay length apart.
class Allpass {
public:
    explicit Allpass(size_t length) : _line(length) {}
    double Process(double input) {
        const double delayed = _line.Read();
        _line.WriteAndAdvance(input + delayed * ALLPASS_FEEDBACK);
        return delayed - input;
    }

private:
    DelayLine _line;
};

// One channel's network of combs and allpasses.
class RoomChannel {
public:
    // The spread lengthens every line of the channel by the same number of frames, so two channels
    // fed the same input give different tails.
    explicit RoomChannel(size_t spread) {
        for (size_t length : COMB_LENGTHS) _combs.emplace_back(length + spread);
        for (size_t length : ALLPASS_LENGTHS) _allpasses.emplace_back(length + spread);
    }
    // The combs all hear the same input side by side, while the allpasses run one after another on
    // their sum.
    double Process(double input, double feedback, double damping) {
        double sum = 0.0;
        for (DampedComb& comb : _combs) sum += comb.Process(input, feedback, damping);
        for (Allpass& allpass : _allpasses) sum = allpass.Process(sum);
        return sum;
    }

private:
    std::vector<DampedComb> _combs;
    std::vector<Allpass> _allpasses;
};

}  // namespace

void ApplyReverb(SampleBuffer& buffer, const ReverbSettings& settings) {
    // Room size 0 to 1 maps to a feedback of 0.7 to 0.98, always short of 1, where the tail would
    // no longer die. The music's 0.75 gives 0.91.
    const double feedback = 0.7 + 0.28 * settings.roomSize;
    const double damping = 0.4 * settings.damping;
    const double wet = settings.wet * WET_SCALE;
    const int channels = buffer.Channels();
    std::vector<RoomChannel> rooms;
    for (int channel = 0; channel < channels; ++channel) rooms.emplace_back(channel * RIGHT_SPREAD);

    const SampleBuffer dry = buffer;
    const int passes = buffer.EffectPasses();
    for (int pass = 0; pass < passes; ++pass) {
        const bool last = pass == passes - 1;
        for (size_t frame = 0; frame < buffer.Frames(); ++frame) {
            double input = 0.0;
            for (int channel = 0; channel < channels; ++channel) input += dry.Get(frame, channel);
            input *= INPUT_GAIN;
            for (int channel = 0; channel < channels; ++channel) {
                const double reverberated = rooms[channel].Process(input, feedback, damping);
                // On a loop the earlier passes only fill the delay lines, so the last one starts
                // with the tail of the loop's end already ringing. A buffer that does not loop has
                // a single pass, and its tail is cut at the last frame.
                if (last) buffer.Set(frame, channel, dry.Get(frame, channel) + reverberated * wet);
            }
        }
    }
}

}  // namespace SoundGen
