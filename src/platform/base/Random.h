// Seeded random numbers with a fixed algorithm (xoshiro128**, seeded through splitmix64),
// so one seed gives the same sequence on every platform and compiler. <random>'s
// distributions are implementation-defined and would make levels and replays differ.
#pragma once

#include <cstdint>

namespace Engine {

class Random {
public:
    explicit Random(uint64_t seed = 1) { Seed(seed); }

    void Seed(uint64_t seed);
    uint32_t NextU32();

    // Uniform integer in [min, maxExclusive); returns min when the range is empty.
    int32_t Range(int32_t min, int32_t maxExclusive);
    // Uniform float in [min, max] (both ends reachable).
    float Range(float min, float max);
    // Uniform float in [0, 1].
    float Value();

    // The process-wide source the game draws from; `--seed` reseeds it.
    static Random& Global();

private:
    uint32_t _s[4] = {};
};

}  // namespace Engine
