#pragma once

#include <stdexcept>

#include "base/guid.h"

// Splits the players into two halves for an experiment, as the server does.
namespace ironwake::AbTesting {

inline bool IsInExperimentGroup(ByteSpan playerId) {
    if (playerId.empty()) throw std::invalid_argument("The player's id is empty");
    return (playerId.front() & 1) == 0;
}

inline bool IsInExperimentGroup(const Guid& playerId) {
    return IsInExperimentGroup(playerId.ToBytes());
}

}  // namespace ironwake::AbTesting
