#pragma once

#include "base/date_time.h"

namespace ironwake {

// What the player's own clock and calendar show at a moment.
DateTime ToLocalTime(DateTime moment);

}  // namespace ironwake
