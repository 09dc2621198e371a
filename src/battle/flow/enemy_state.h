#pragma once

#include <string>

#include "base/guid.h"

namespace ironwake {

// One enemy of the current sub-wave, from the moment it is called up until the sub-wave ends.
struct EnemyState {
    // The `UniqueId` of the entity; empty until it has been spawned.
    Guid PlayerId;
    std::string EnemyDefId;
    // From 1 for a boss, and 0 for any other enemy.
    int Rank = 0;
    int SubWaveNum = 0;
    bool IsSpawned = false;
    bool IsKilled = false;
    // Empty unless the sub-wave guards a map point.
    std::string SpecialBossId;
};

}  // namespace ironwake
