// The device's current local date and time, with its offset from UTC, for the profile's save
// and spin times. Tests install a fixed clock so that saved texts and spin waits are exact.
#pragma once

#include "profile/DateTime.h"

#include <functional>

namespace UITemplate {

class LocalClock {
public:
    // The current local date-time (Kind::Local) from the installed clock, else the system's.
    static DateTime Now();
    // Installs `now` as the clock from now on; an empty function restores the system's clock.
    static void Use(std::function<DateTime()> now) { _now = std::move(now); }

private:
    static DateTime SystemNow();

    static inline std::function<DateTime()> _now;
};

}  // namespace UITemplate
