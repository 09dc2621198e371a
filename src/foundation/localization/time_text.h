#pragma once

#include <string>

#include "foundation/core/format/clock_format.h"

// Lengths of time that have words in them.

namespace ironwake {

// "2d" from a whole day on, counting one more once four hours of the next have passed; else "05:30:00".
std::string GetFormattedTimeDaysOrHHMMSS(TimeSpan time);

// "5 h", and never less than one.
std::string GetFormattedTimeHH(TimeSpan time);

// "2 days" from a whole day on, counting the one that has begun; else "05:30".
std::string GetFormattedTimeDDorHHMM(TimeSpan time);

}  // namespace ironwake
