// The two ways the statistics show an average completion time given in seconds: the group's
// own text with two-digit minutes and seconds, and the statistics list's short text.
#pragma once

#include <string>

namespace UITemplate {

// Whole seconds t (the largest not above `seconds`) as t / 60 and t % 60, each with at least
// two digits, joined by " : " ("02 : 05" for 125.9, "61 : 40" for 3700).
std::string AverageTimeText(float seconds);

// `seconds` rounded to the nearest millisecond, as whole minutes and the seconds within the
// minute in two digits, joined by ":" ("1:05" for 65, "61:40" for 3700, "0:00" for 0). The
// minutes keep the hours, and the seconds their zero, so the text never reads as another time.
std::string StatisticTimeText(float seconds);

}  // namespace UITemplate
