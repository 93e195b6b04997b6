// The work time of the last few hundred frames, for the browser's timing hook: the median, the
// 95th percentile and the slowest of them, so a page test can tell steady play from stalls.
#pragma once

#include <cstddef>
#include <vector>

namespace App {

class RecentFrameTimes {
public:
    // How many frames are kept; older ones are forgotten.
    static constexpr size_t KEPT = 240;

    // Counts a frame whose work took `milliseconds`.
    void Add(double milliseconds);
    // The smallest kept time that at least `fraction` (0..1) of the kept frames do not exceed:
    // 0.5 is the median, 1 the slowest. 0 when no frame was counted yet.
    double Percentile(double fraction) const;
    size_t Count() const { return _times.size(); }

private:
    std::vector<double> _times;  // a ring of KEPT once full
    size_t _next = 0;            // where the next time goes once full
};

}  // namespace App
