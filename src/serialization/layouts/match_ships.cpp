/*
 * Ranks two drones for sorting by tier, level and model.
 */
#include "serialization/layouts/match_ships.h"

namespace ironwake::CommonProtocol {

int DroneData::DronesCompareTo(const DroneData* x, const DroneData* y) {
    // Two nulls give 0; a lone null x gives 0 - 1 = -1.
    if (!x || !y) return (x != nullptr) - (y != nullptr);
    if (x->Tier != y->Tier) return x->Tier > y->Tier ? -1 : 1;
    if (x->Level != y->Level) return x->Level > y->Level ? -1 : 1;
    return x->ModelId.compare(y->ModelId);
}

}  // namespace ironwake::CommonProtocol
