// The frame times behind the browser's timing hook: the percentiles of what is kept, and only
// the most recent frames kept, so a slow start-up does not colour the figures of play.
#include "app/RecentFrameTimes.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using App::RecentFrameTimes;

TEST(RecentFrameTimes, PercentilesOfTheKeptFrames) {
    const struct {
        const char* name;
        std::vector<double> times;
        double median, p95, slowest;
    } cases[] = {
        {"none yet", {}, 0.0, 0.0, 0.0},
        {"one frame", {3.0}, 3.0, 3.0, 3.0},
        {"in any order", {4.0, 1.0, 3.0, 2.0}, 2.0, 4.0, 4.0},
        {"one stall among twenty", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 50}, 1.0, 2.0, 50.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecentFrameTimes times;
        for (double t : c.times) times.Add(t);
        EXPECT_EQ(times.Percentile(0.5), c.median);
        EXPECT_EQ(times.Percentile(0.95), c.p95);
        EXPECT_EQ(times.Percentile(1.0), c.slowest);
    }
}

TEST(RecentFrameTimes, ForgetsTheOldestOnceFull) {
    RecentFrameTimes times;
    times.Add(100.0);  // the first frame, loading the scene
    for (size_t i = 1; i < RecentFrameTimes::KEPT; ++i) times.Add(2.0);
    EXPECT_EQ(times.Percentile(1.0), 100.0);
    times.Add(3.0);
    EXPECT_EQ(times.Count(), RecentFrameTimes::KEPT);
    EXPECT_EQ(times.Percentile(1.0), 3.0) << "the first frame is forgotten";
    for (size_t i = 0; i < RecentFrameTimes::KEPT; ++i) times.Add(1.0);
    EXPECT_EQ(times.Percentile(1.0), 1.0) << "the ring wraps around more than once";
}

}  // namespace
