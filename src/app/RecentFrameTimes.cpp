/*
 * Overwrites the oldest time once KEPT are held, and sorts a copy for percentiles so the ring's
 * order survives.
 */
#include "app/RecentFrameTimes.h"

#include <algorithm>
#include <cmath>

namespace App {

void RecentFrameTimes::Add(double milliseconds) {
    if (_times.size() < KEPT) {
        _times.push_back(milliseconds);
        return;
    }
    _times[_next] = milliseconds;
    _next = (_next + 1) % KEPT;
}

double RecentFrameTimes::Percentile(double fraction) const {
    if (_times.empty()) return 0.0;
    std::vector<double> sorted = _times;
    std::sort(sorted.begin(), sorted.end());
    // Nearest rank, counted from 1: 240 times at 0.95 give rank 228, index 227.
    const double rank = std::ceil(std::clamp(fraction, 0.0, 1.0) * static_cast<double>(sorted.size()));
    const size_t index = rank < 1.0 ? 0 : static_cast<size_t>(rank) - 1;
    return sorted[index];
}

}  // namespace App
