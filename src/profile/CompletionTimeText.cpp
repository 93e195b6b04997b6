// Formatting of average completion times for the group statistics.

#include "profile/CompletionTimeText.h"

#include <cassert>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace UITemplate {
namespace {

// Times beyond this many seconds (about 31 years) are not completion times.
[[maybe_unused]] constexpr double LONGEST_SHOWN_SECONDS = 1e9;  // read by the asserts only

}  // namespace

std::string AverageTimeText(float seconds) {
    assert(std::isfinite(seconds) && std::fabs(seconds) <= LONGEST_SHOWN_SECONDS);
    const int64_t whole = static_cast<int64_t>(std::floor(static_cast<double>(seconds)));
    char text[48];
    std::snprintf(text, sizeof text, "%02lld : %02lld", static_cast<long long>(whole / 60),
                  static_cast<long long>(whole % 60));
    return text;
}

std::string StatisticTimeText(float seconds) {
    assert(std::isfinite(seconds) && std::fabs(seconds) <= LONGEST_SHOWN_SECONDS);
    const int64_t milliseconds = std::llround(static_cast<double>(seconds) * 1000.0);
    const int64_t totalSeconds = milliseconds / 1000;  // toward zero, as the span's components are
    char text[48];
    std::snprintf(text, sizeof text, "%lld:%02lld", static_cast<long long>(totalSeconds / 60),
                  static_cast<long long>(totalSeconds % 60));
    return text;
}

}  // namespace UITemplate
