// The sine table is filled once on first use; noise draws one value per sample from the
// generator it is given, so clips that share no generator cannot disturb each other.
#include "Oscillator.h"

#include "SampleBuffer.h"

#include <array>
#include <cmath>
#include <numbers>

namespace SoundGen {
namespace {

constexpr int TABLE_SIZE = 4096;

// One full cycle plus a guard entry, so interpolation never wraps inside the loop.
const std::array<double, TABLE_SIZE + 1>& SineTable() {
    static const std::array<double, TABLE_SIZE + 1> table = [] {
        std::array<double, TABLE_SIZE + 1> values{};
        for (int i = 0; i <= TABLE_SIZE; ++i) values[i] = std::sin(2.0 * std::numbers::pi * i / TABLE_SIZE);
        return values;
    }();
    return table;
}

}  // namespace

double Sine(double phase) {
    const double position = (phase - std::floor(phase)) * TABLE_SIZE;
    const int index = static_cast<int>(position);
    const double fraction = position - index;
    const auto& table = SineTable();
    return table[index] + (table[index + 1] - table[index]) * fraction;
}

std::vector<double> WhiteNoise(double seconds, Engine::Random& random) {
    std::vector<double> noise(FramesIn(seconds));
    for (double& value : noise) value = random.Range(-1.0f, 1.0f);
    return noise;
}

}  // namespace SoundGen
