/*
 * Checks that a seed fixes the number sequence and that ranges keep their bounds.
 */
#include "platform/base/Random.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(Random, SameSeedSameSequence) {
    Engine::Random a(42);
    Engine::Random b(42);
    Engine::Random c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const uint32_t x = a.NextU32();
        EXPECT_EQ(x, b.NextU32());
        differs |= x != c.NextU32();
    }
    EXPECT_TRUE(differs);
}

TEST(Random, RangesStayInBoundsAndReachEveryInteger) {
    Engine::Random random(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int n = random.Range(2, 7);
        ASSERT_GE(n, 2);
        ASSERT_LT(n, 7);
        seen.insert(n);
        const float f = random.Range(0.2f, 0.6f);
        ASSERT_GE(f, 0.2f);
        ASSERT_LE(f, 0.6f);
    }
    // The upper integer bound is excluded, so 2, 3, 4, 5 and 6 must all turn up. The float check
    // above allows its upper bound.
    EXPECT_EQ(seen.size(), 5u);
    // An empty range returns its start.
    EXPECT_EQ(random.Range(5, 5), 5);
}

}  // namespace
