/*
 * Produces repeatable random numbers from four words of state. Seed fills them, NextU32 steps
 * them, and both Range overloads and Value build on NextU32. The sequence therefore depends on the
 * order and number of calls, and an added or dropped draw shifts all later results.
 */
#include "platform/base/Random.h"

#include "platform/base/ResetHooks.h"

namespace Engine {
namespace {

uint64_t SplitMix64(uint64_t& state) {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

uint32_t RotateLeft(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

constexpr uint64_t FIRST_GLOBAL_SEED = 20261223;  // the global source's seed until --seed sets one

}  // namespace

void Random::Seed(uint64_t seed) {
    uint64_t state = seed;
    const uint64_t a = SplitMix64(state);
    const uint64_t b = SplitMix64(state);
    _s[0] = static_cast<uint32_t>(a);
    _s[1] = static_cast<uint32_t>(a >> 32);
    _s[2] = static_cast<uint32_t>(b);
    _s[3] = static_cast<uint32_t>(b >> 32);
}

uint32_t Random::NextU32() {
    const uint32_t result = RotateLeft(_s[1] * 5, 7) * 9;
    const uint32_t t = _s[1] << 9;
    _s[2] ^= _s[0];
    _s[3] ^= _s[1];
    _s[1] ^= _s[2];
    _s[0] ^= _s[3];
    _s[2] ^= t;
    _s[3] = RotateLeft(_s[3], 11);
    return result;
}

int32_t Random::Range(int32_t min, int32_t maxExclusive) {
    // An empty range returns without using up a draw.
    if (maxExclusive <= min) return min;
    // Widened first, since the difference of two int32 values can overflow 32 bits.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
    // Lemire's multiply-shift with rejection: unbiased for every span.
    uint64_t product = static_cast<uint64_t>(NextU32()) * span;
    uint32_t low = static_cast<uint32_t>(product);
    if (low < span) {
        // This is 2^32 modulo span, always below span, so the outer test often avoids the
        // division. For Range(1, 7) span is 6 and threshold 4: products with a low half of 0 to 3
        // are drawn again.
        const uint32_t threshold = static_cast<uint32_t>((0x100000000ull - span) % span);
        while (low < threshold) {
            product = static_cast<uint64_t>(NextU32()) * span;
            low = static_cast<uint32_t>(product);
        }
    }
    return static_cast<int32_t>(min + static_cast<int64_t>(product >> 32));
}

// 24 bits fit a float exactly; the largest draw gives 16777215 / 16777215 = 1.
float Random::Value() { return static_cast<float>(NextU32() >> 8) / static_cast<float>((1u << 24) - 1); }

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

Random& Random::Global() {
    static Random global(FIRST_GLOBAL_SEED);
    return global;
}

namespace {
const bool registered = ResetHooks::Add("random numbers", [] { Random::Global().Seed(FIRST_GLOBAL_SEED); });
}  // namespace

}  // namespace Engine
