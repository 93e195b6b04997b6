// The date-time text of the saved game read back, and how times in different zones compare.

#include "profile/DateTime.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using UITemplate::DateTime;
using UITemplate::TimeSpan;

TEST(DateTime, TextsReadBackToTheSameText) {
    // The round trip has to keep the number of fraction digits, from none to seven, and the way
    // the zone was written: "Z", a numeric offset, or no zone at all. "Z" must not come back as
    // "+00:00".
    const char* texts[] = {
        "2026-12-23T14:05:09.1234567+01:00",
        "2026-12-23T14:05:09.5-09:30",
        "2024-02-29T00:00:00+00:00",
        "2026-06-01T12:00:00Z",
        "0001-01-01T00:00:00",
        "9999-12-31T23:59:59.9999999+14:00",
    };
    for (const char* text : texts) {
        const std::optional<DateTime> date = DateTime::Parse(text);
        ASSERT_TRUE(date.has_value()) << text;
        EXPECT_EQ(date->ToIsoString(), text);
    }
    EXPECT_EQ(DateTime::MinValue().ToIsoString(), "0001-01-01T00:00:00");
}

TEST(DateTime, TextsThatAreNoDateTimeAreRefused) {
    struct Case {
        const char* name;
        const char* text;
    };
    // Each near miss breaks one rule of the format or the calendar, so a parser that drops a
    // single check fails on a named case.
    const Case cases[] = {
        {"date only", "2026-12-23"},
        {"space instead of T", "2026-12-23 14:05:09"},
        {"month 13", "2026-13-01T00:00:00"},
        {"29 February of a common year", "2025-02-29T00:00:00"},
        {"hour 24", "2026-12-23T24:00:00"},
        {"leap second", "2026-12-31T23:59:60"},
        {"point without digits", "2026-12-23T14:05:09.+01:00"},
        {"eight fraction digits", "2026-12-23T14:05:09.12345678"},
        {"offset without colon", "2026-12-23T14:05:09+0100"},
        {"offset beyond 14 hours", "2026-12-23T14:05:09+15:00"},
        {"trailing text", "2026-12-23T14:05:09Z!"},
        {"year 0", "0000-12-23T14:05:09"},
        {"empty", ""},
    };
    for (const Case& c : cases) EXPECT_FALSE(DateTime::Parse(c.text).has_value()) << c.name << ": " << c.text;
}

TEST(DateTime, KnownZonesCompareByInstantAndUnknownOnesByWallClock) {
    const DateTime berlin = *DateTime::Parse("2026-12-23T14:00:00+01:00");
    const DateTime london = *DateTime::Parse("2026-12-23T13:30:00+00:00");
    const DateTime utc = *DateTime::Parse("2026-12-23T13:00:00Z");
    const DateTime unknown = *DateTime::Parse("2026-12-23T13:45:00");

    EXPECT_EQ(berlin, utc) << "the same instant";
    // In UTC, london is 13:30 and berlin 13:00, so london is later by 30 minutes although its wall
    // clock shows the earlier time.
    EXPECT_GT(london, berlin);
    EXPECT_EQ(london - berlin, std::chrono::minutes(30));
    // 13:45 is compared with berlin's wall clock of 14:00, giving 15 minutes. Read as UTC it would
    // instead be 45 minutes after berlin.
    EXPECT_LT(unknown, berlin) << "without a zone the wall clocks compare";
    EXPECT_EQ(berlin - unknown, std::chrono::minutes(15));
    EXPECT_LT(DateTime::MinValue(), berlin);
}

TEST(DateTime, AddingASpanStaysWithinTheCalendar) {
    const DateTime last = *DateTime::Parse("9999-12-31T23:00:00");
    // A sum past either end of the calendar stops at the last or first representable value and
    // does not wrap around.
    EXPECT_EQ((last + std::chrono::hours(48)).ToIsoString(), "9999-12-31T23:59:59.9999999");
    EXPECT_EQ((DateTime::MinValue() + -TimeSpan(std::chrono::hours(1))).ToIsoString(), "0001-01-01T00:00:00");
    // 2024 is a leap year, so a day after 28 February is the 29th, and the +02:00 offset is
    // carried over to the result.
    EXPECT_EQ((*DateTime::Parse("2024-02-28T12:00:00+02:00") + std::chrono::hours(24)).ToIsoString(),
              "2024-02-29T12:00:00+02:00");
}

}  // namespace
