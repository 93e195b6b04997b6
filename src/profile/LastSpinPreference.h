// When the daily wheel was last spun, as the game keeps it: the "LastSpin" preference (the local
// date-time as ISO 8601 text), read and written only here. The saved-game text cannot carry it,
// and keeping it apart means a restart or a cloud copy never hands out a second spin in a day.
#pragma once

#include "profile/DateTime.h"

namespace UITemplate {

class LastSpinPreference {
public:
    static constexpr const char* KEY = "LastSpin";

    // The stored time; the minimum value (never) when there is none, no store is installed, or
    // the text cannot be read (logged).
    static DateTime Stored();
    // Keeps `when` as the last spin (durable once it returns).
    static void Store(DateTime when);
};

}  // namespace UITemplate
