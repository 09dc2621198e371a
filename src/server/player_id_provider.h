#pragma once

#include <cstdint>
#include <string>

#include "base/guid.h"

namespace ironwake {

// The names by which the server knows this player.
class IPlayerIdProvider {
public:
    virtual ~IPlayerIdProvider() = default;

    // Empty, and 0, until the server has given them.
    virtual Guid PlayerId() const = 0;
    virtual void SetPlayerId(const Guid& playerId) = 0;
    virtual int32_t ShortId() const = 0;

    virtual std::string DeviceId() const = 0;
};

}  // namespace ironwake
