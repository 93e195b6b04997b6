// Seam measurements: sample steps (first difference) and the level of the 50 ms before against the
// 50 ms after a point, taken at the seam and at every point inside the clip.
#include "LoopSeam.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace SoundGenTest {
namespace {

// 50 ms at 44.1 kHz: several periods of the lowest bass notes, so a window's level does not
// wobble with the phase of the wave it cuts.
constexpr size_t WINDOW = 2205;

std::vector<double> Channel(const std::vector<int16_t>& samples, int channels, int channel) {
    std::vector<double> values;
    for (size_t i = static_cast<size_t>(channel); i < samples.size(); i += static_cast<size_t>(channels)) {
        values.push_back(samples[i]);
    }
    return values;
}

// Running sums of squares: the energy of values[a, b) is sums[b] - sums[a].
std::vector<double> SquareSums(const std::vector<double>& values) {
    std::vector<double> sums(values.size() + 1, 0.0);
    for (size_t i = 0; i < values.size(); ++i) sums[i + 1] = sums[i] + values[i] * values[i];
    return sums;
}

// Level in dB of the window [start, start + WINDOW); +1 makes silence read 0 dB, not minus infinity.
double WindowDecibels(const std::vector<double>& sums, size_t start) {
    return 10.0 * std::log10((sums[start + WINDOW] - sums[start]) / WINDOW + 1.0);
}

}  // namespace

SeamCheck CheckLoopSeam(const std::vector<int16_t>& samples, int channels, int channel) {
    const std::vector<double> values = Channel(samples, channels, channel);
    if (values.size() < 4 * WINDOW) return {false, "too short to judge"};

    double maxStep = 0.0;
    double squaredSteps = 0.0;
    for (size_t i = 1; i < values.size(); ++i) {
        const double step = std::abs(values[i] - values[i - 1]);
        maxStep = std::max(maxStep, step);
        squaredSteps += step * step;
    }
    const double rmsStep = std::sqrt(squaredSteps / static_cast<double>(values.size() - 1));
    const double seamStep = std::abs(values.front() - values.back());

    // Level change between the window before and the window after every point inside, against
    // the change between the last window and the first.
    const std::vector<double> sums = SquareSums(values);
    double maxLevelChange = 0.0;
    for (size_t point = WINDOW; point + WINDOW <= values.size(); ++point) {
        maxLevelChange = std::max(maxLevelChange, std::abs(WindowDecibels(sums, point) - WindowDecibels(sums, point - WINDOW)));
    }
    const double seamLevelChange = std::abs(WindowDecibels(sums, 0) - WindowDecibels(sums, values.size() - WINDOW));

    std::ostringstream detail;
    detail << "channel " << channel << ": seam step " << seamStep << " (largest inside " << maxStep << ", rms "
           << rmsStep << "), level change " << seamLevelChange << " dB (largest inside " << maxLevelChange << " dB)";
    const bool stepOk = seamStep <= maxStep && seamStep <= std::max(4.0 * rmsStep, 2.0);
    return {stepOk && seamLevelChange <= maxLevelChange, detail.str()};
}

}  // namespace SoundGenTest
