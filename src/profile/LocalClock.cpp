// The system's local time: the UTC instant from the system clock in ticks of 100 ns, shifted by
// the offset the C library reports for the local time zone at that instant.

#include "profile/LocalClock.h"

#include "platform/base/ResetHooks.h"

#include <ctime>

namespace UITemplate {
namespace {

// Ticks from 0001-01-01 to 1970-01-01.
constexpr int64_t UNIX_EPOCH_TICKS = 719'162 * DateTime::TICKS_PER_DAY;

int LocalOffsetMinutes(std::time_t seconds) {
    std::tm local{};
    if (!localtime_r(&seconds, &local)) return 0;
    return static_cast<int>(local.tm_gmtoff / 60);
}

}  // namespace

DateTime LocalClock::Now() { return _now ? _now() : SystemNow(); }

DateTime LocalClock::SystemNow() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    const int64_t utcTicks = std::chrono::duration_cast<TimeSpan>(sinceEpoch).count() + UNIX_EPOCH_TICKS;
    const std::time_t seconds = std::chrono::duration_cast<std::chrono::seconds>(sinceEpoch).count();
    return DateTime::LocalFromUtcTicks(utcTicks, LocalOffsetMinutes(seconds));
}

namespace {
const bool registered = Engine::ResetHooks::Add("local clock", [] { LocalClock::Use({}); });
}  // namespace

}  // namespace UITemplate
