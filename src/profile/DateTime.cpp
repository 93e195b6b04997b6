// Calendar arithmetic and the ISO 8601 text form of DateTime.

#include "profile/DateTime.h"

#include <algorithm>
#include <cassert>
#include <cstdio>

namespace UITemplate {
namespace {

using namespace std::chrono;

// Days from 0001-01-01 to 1970-01-01, the epoch std::chrono's calendar counts from.
constexpr int64_t DAYS_BEFORE_UNIX_EPOCH = 719'162;
// Being 64-bit, it makes products with an offset in minutes 64-bit too: 60 minutes is
// 36,000,000,000 ticks, more than a 32-bit int holds.
constexpr int64_t TICKS_PER_MINUTE = 60 * DateTime::TICKS_PER_SECOND;
constexpr int64_t MAX_TICKS = 3'155'378'975'999'999'999;  // 9999-12-31T23:59:59.9999999

// Counts from 0 for 0001-01-01, so 1970-01-01 gives 719,162. The fields must already form a real
// date; IsValidDate is the test for that.
int64_t DayNumber(int year, int month, int day) {
    const sys_days date = std::chrono::year(year) / std::chrono::month(static_cast<unsigned>(month)) /
                          std::chrono::day(static_cast<unsigned>(day));
    return date.time_since_epoch().count() + DAYS_BEFORE_UNIX_EPOCH;
}

bool IsValidDate(int year, int month, int day) {
    // These bounds are tested as ints, before the casts to unsigned could turn a negative value
    // into a large one. The last day of the month is left to ok(), which knows leap years:
    // 2023-02-29 fails, 2024-02-29 passes.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1) return false;
    const year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                              std::chrono::day(static_cast<unsigned>(day))};
    return date.ok();
}

// Reads exactly `count` decimal digits at `pos`, advancing it; nothing when they are not digits.
std::optional<int> ReadDigits(std::string_view text, size_t& pos, size_t count) {
    if (pos + count > text.size()) return std::nullopt;
    int value = 0;
    for (size_t i = 0; i < count; ++i) {
        const char c = text[pos + i];
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    // A failed read leaves pos where it was, because it moves only after the last digit is
    // accepted.
    pos += count;
    return value;
}

bool ReadChar(std::string_view text, size_t& pos, char expected) {
    if (pos >= text.size() || text[pos] != expected) return false;
    ++pos;
    return true;
}

// The fraction after the point: one to seven digits, as ticks.
std::optional<int64_t> ReadFraction(std::string_view text, size_t& pos) {
    int64_t ticks = 0;
    size_t digits = 0;
    // An eighth digit is left unread, so Parse refuses the text at its end-of-text check.
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9' && digits < 7) {
        ticks = ticks * 10 + (text[pos] - '0');
        ++pos;
        ++digits;
    }
    if (digits == 0) return std::nullopt;
    // Scales to seven places: "25" is read as 25 and multiplied by ten five times, giving
    // 2,500,000 ticks, a quarter of a second.
    for (size_t i = digits; i < 7; ++i) ticks *= 10;
    return ticks;
}

}  // namespace

DateTime DateTime::FromFields(int year, int month, int day, int hour, int minute, int second, int64_t fractionTicks,
                              Kind kind, int offsetMinutes) {
    assert(IsValidDate(year, month, day));
    assert(hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60);
    assert(fractionTicks >= 0 && fractionTicks < TICKS_PER_SECOND);
    const int64_t ticks = DayNumber(year, month, day) * TICKS_PER_DAY +
                          ((hour * 60 + minute) * 60 + second) * TICKS_PER_SECOND + fractionTicks;
    // UTC and unspecified times carry offset 0, which lets ComparableTicks subtract the offset
    // without looking at the kind.
    return DateTime(ticks, kind, kind == Kind::Local ? offsetMinutes : 0);
}

DateTime DateTime::LocalFromUtcTicks(int64_t utcTicks, int offsetMinutes) {
    // Near either end of the calendar the offset could push the wall clock outside the years 1 to
    // 9999: 0 ticks at -60 minutes stays 0 instead of going negative.
    const int64_t wall = std::clamp<int64_t>(utcTicks + offsetMinutes * TICKS_PER_MINUTE, 0, MAX_TICKS);
    return DateTime(wall, Kind::Local, offsetMinutes);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    size_t pos = 0;
    const auto year = ReadDigits(text, pos, 4);
    if (!year || !ReadChar(text, pos, '-')) return std::nullopt;
    const auto month = ReadDigits(text, pos, 2);
    if (!month || !ReadChar(text, pos, '-')) return std::nullopt;
    const auto day = ReadDigits(text, pos, 2);
    if (!day || !ReadChar(text, pos, 'T')) return std::nullopt;
    const auto hour = ReadDigits(text, pos, 2);
    if (!hour || !ReadChar(text, pos, ':')) return std::nullopt;
    const auto minute = ReadDigits(text, pos, 2);
    if (!minute || !ReadChar(text, pos, ':')) return std::nullopt;
    const auto second = ReadDigits(text, pos, 2);
    if (!second) return std::nullopt;
    int64_t fraction = 0;
    if (ReadChar(text, pos, '.')) {
        const auto read = ReadFraction(text, pos);
        if (!read) return std::nullopt;
        fraction = *read;
    }
    Kind kind = Kind::Unspecified;
    int offset = 0;
    if (ReadChar(text, pos, 'Z')) {
        kind = Kind::Utc;
    } else if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        const int sign = text[pos++] == '-' ? -1 : 1;
        const auto offsetHours = ReadDigits(text, pos, 2);
        if (!offsetHours || !ReadChar(text, pos, ':')) return std::nullopt;
        const auto offsetMinutes = ReadDigits(text, pos, 2);
        if (!offsetMinutes || *offsetHours > 14 || *offsetMinutes > 59) return std::nullopt;
        kind = Kind::Local;
        // The sign covers hours and minutes alike: "-03:30" becomes -210.
        offset = sign * (*offsetHours * 60 + *offsetMinutes);
    }
    if (pos != text.size()) return std::nullopt;
    // Must come before FromFields, which only asserts its ranges. A leap second written as 60 is
    // refused.
    if (!IsValidDate(*year, *month, *day) || *hour > 23 || *minute > 59 || *second > 59) return std::nullopt;
    return FromFields(*year, *month, *day, *hour, *minute, *second, fraction, kind, offset);
}

std::string DateTime::ToIsoString() const {
    const int64_t days = _ticks / TICKS_PER_DAY;
    const int64_t inDay = _ticks % TICKS_PER_DAY;
    const year_month_day date{sys_days{std::chrono::days{days - DAYS_BEFORE_UNIX_EPOCH}}};
    const int64_t seconds = inDay / TICKS_PER_SECOND;
    char text[48];
    int length = std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d", static_cast<int>(date.year()),
                               static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                               static_cast<int>(seconds / 3600), static_cast<int>(seconds / 60 % 60),
                               static_cast<int>(seconds % 60));
    std::string result(text, static_cast<size_t>(length));

    const int64_t fraction = inDay % TICKS_PER_SECOND;
    if (fraction != 0) {
        // Padding to seven digits keeps the place value: 5,000 ticks gives ".0005000", trimmed to
        // ".0005". The fraction is not zero here, so the trimming stops at a digit before it
        // reaches the point.
        std::snprintf(text, sizeof text, ".%07lld", static_cast<long long>(fraction));
        std::string digits(text);
        while (digits.back() == '0') digits.pop_back();
        result += digits;
    }
    if (_kind == Kind::Utc) {
        result += 'Z';
    } else if (_kind == Kind::Local) {
        // The sign is written separately because -30 / 60 is 0 and would lose it; -30 gives
        // "-00:30".
        const int magnitude = _offsetMinutes < 0 ? -_offsetMinutes : _offsetMinutes;
        length = std::snprintf(text, sizeof text, "%c%02d:%02d", _offsetMinutes < 0 ? '-' : '+', magnitude / 60,
                               magnitude % 60);
        result.append(text, static_cast<size_t>(length));
    }
    return result;
}

DateTime DateTime::operator+(TimeSpan span) const {
    // Limits the span, not the sum, since adding a huge span first could overflow 64 bits. At
    // MAX_TICKS the room forward is 0 and the time stays put.
    const int64_t room = span.count() >= 0 ? MAX_TICKS - _ticks : -_ticks;
    const int64_t moved = span.count() >= 0 ? std::min(span.count(), room) : std::max(span.count(), room);
    return DateTime(_ticks + moved, _kind, _offsetMinutes);
}

int64_t DateTime::ComparableTicks(bool zonesKnown) const {
    // 14:00 at +01:00 and 13:00 UTC both come to 13:00, so they count as the same instant.
    return zonesKnown ? _ticks - _offsetMinutes * TICKS_PER_MINUTE : _ticks;
}

TimeSpan DateTime::operator-(const DateTime& earlier) const {
    // Both operands must be put on the same clock, so one unknown zone makes both use the wall
    // clock.
    const bool zonesKnown = ZoneKnown() && earlier.ZoneKnown();
    return TimeSpan(ComparableTicks(zonesKnown) - earlier.ComparableTicks(zonesKnown));
}

std::weak_ordering DateTime::operator<=>(const DateTime& other) const {
    const bool zonesKnown = ZoneKnown() && other.ZoneKnown();
    // Equivalent times can still differ in kind, offset and text, hence the weak ordering;
    // operator== follows the same result.
    return ComparableTicks(zonesKnown) <=> other.ComparableTicks(zonesKnown);
}

}  // namespace UITemplate
