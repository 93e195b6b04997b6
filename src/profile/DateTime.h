// A calendar date and time of day in ticks of 100 nanoseconds, as the profile keeps its save and
// spin times: local wall-clock time with its offset from UTC, a UTC time, or a time of unknown
// zone (the minimum value). Reads and writes the ISO 8601 text of the saved game.
#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace UITemplate {

// A length of time in ticks of 100 nanoseconds; negative spans are allowed.
using TimeSpan = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

class DateTime {
public:
    enum class Kind { Unspecified, Utc, Local };

    static constexpr int64_t TICKS_PER_SECOND = 10'000'000;
    static constexpr int64_t TICKS_PER_DAY = 86'400 * TICKS_PER_SECOND;

    // 0001-01-01T00:00:00 of no particular zone: the value of a time never set.
    static DateTime MinValue() { return DateTime(); }
    // The date-time with these calendar fields; `fractionTicks` below one second (0..9999999),
    // `offsetMinutes` east of UTC (used only for Kind::Local). Asserts on fields out of range.
    static DateTime FromFields(int year, int month, int day, int hour, int minute, int second, int64_t fractionTicks,
                               Kind kind, int offsetMinutes = 0);
    // The instant `utcTicks` (ticks since 0001-01-01 UTC) as local time `offsetMinutes` east of UTC.
    static DateTime LocalFromUtcTicks(int64_t utcTicks, int offsetMinutes);
    // Reads "2026-12-23T14:05:09.1234567+01:00" (fraction of up to seven digits optional; a
    // trailing "Z" for UTC, "+hh:mm" / "-hh:mm" for local, nothing for an unknown zone).
    static std::optional<DateTime> Parse(std::string_view text);

    // The same text form: the fraction with trailing zeros dropped (and the point when nothing
    // remains), then "Z", the offset, or nothing, by kind.
    std::string ToIsoString() const;

    // The calendar day of the wall clock, as days since 0001-01-01 (the zone is not converted:
    // 23:30 and 00:10 on the next day are one day apart in whatever zone each was read).
    int64_t CalendarDay() const { return _ticks / TICKS_PER_DAY; }
    // Ticks of the wall clock since 0001-01-01T00:00:00.
    int64_t WallClockTicks() const { return _ticks; }

    // This time moved by `span`; the result stays within the years 1 to 9999.
    DateTime operator+(TimeSpan span) const;
    // The time from `earlier` to this one: compares instants when both zones are known, the
    // wall clocks otherwise.
    TimeSpan operator-(const DateTime& earlier) const;
    // Later times compare greater, by the same rule.
    std::weak_ordering operator<=>(const DateTime& other) const;
    bool operator==(const DateTime& other) const { return (*this <=> other) == 0; }

private:
    DateTime() = default;
    DateTime(int64_t ticks, Kind kind, int offsetMinutes) : _ticks(ticks), _kind(kind), _offsetMinutes(offsetMinutes) {}
    // Ticks on a common clock: UTC when the zone is known, else the wall clock.
    int64_t ComparableTicks(bool zonesKnown) const;
    bool ZoneKnown() const { return _kind != Kind::Unspecified; }

    int64_t _ticks = 0;  // wall-clock ticks since 0001-01-01T00:00:00
    Kind _kind = Kind::Unspecified;
    int _offsetMinutes = 0;  // minutes east of UTC (0 unless Kind::Local)
};

}  // namespace UITemplate
