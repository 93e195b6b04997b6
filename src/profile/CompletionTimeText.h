// The two ways the statistics show an average completion time given in seconds: the group's
// own text with two-digit minutes and seconds, and the statistics list's short text.
#pragma once

#include <string>

namespace UITemplate {

// Whole seconds t (the largest not above `seconds`) as t / 60 and t % 60, each with at least
// two digits, joined by " : " ("02 : 05" for 125.9, "61 : 40" for 3700).
std::string AverageTimeText(float seconds);

// `seconds` rounded to the nearest millisecond, as the minutes within the hour and the seconds
// within the minute without leading zeros, joined by ":" ("1:40" for 3700, "0:0" for 0).
std::string StatisticTimeText(float seconds);

}  // namespace UITemplate
