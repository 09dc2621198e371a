#pragma once

#include "base/date_time.h"

namespace ironwake {

// The clock that stamps commands. The server link keeps it in step with the server, so that winding the
// device's clock gains the player nothing.
class ITimeProvider {
public:
    virtual ~ITimeProvider() = default;

    virtual bool IsSynced() const = 0;
    virtual DateTime Now() const = 0;
};

}  // namespace ironwake
