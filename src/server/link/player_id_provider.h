#pragma once

#include <string>

#include "base/guid.h"

namespace ironwake {

// Who the player is to the server and to support. Both ids are empty until the server has given them.
class IPlayerIdProvider {
public:
    virtual ~IPlayerIdProvider() = default;

    virtual Guid PlayerId() const = 0;
    virtual void SetPlayerId(Guid playerId) = 0;
    virtual int32_t ShortId() const = 0;
    virtual std::string DeviceId() const = 0;
};

}  // namespace ironwake
