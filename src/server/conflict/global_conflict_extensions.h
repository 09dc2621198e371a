#pragma once

#include <optional>

#include "serialization/layouts/global_conflict.h"

// Questions about a conflict's map and points of interest, answered as the conflict server answers them.
namespace ironwake::GlobalConflict {

// An absent text equals only another absent one.
inline bool IsSameText(const NilableString& a, const NilableString& b) {
    return a.IsNil() == b.IsNil() && std::string_view(a) == std::string_view(b);
}

// Throws when there is no such node.
const NodeState& GetNode(const GlobalConflictState& conflict, int32_t id);
bool OwnedByTeam(const NodeState& node, const NilableString& team);

// The nodes one link away from those that the team holds, once for each such link. No base is reachable.
std::vector<const NodeState*> GetReachableNodes(const GlobalConflictState& conflict, const NilableString& team,
                                                bool includeOwned);

bool IsGeneralPoi(const PointOfInterest& poi);
bool IsTeamValid(const PointOfInterest& poi, const PlayerState* player);
bool IsGeneralValid(const PointOfInterest& poi, const PlayerState* player);

// Node 0 stands for any node.
bool IsDeployed(const PointOfInterest& poi, DateTime at = DateTime::UtcNow(), int32_t onNode = 0);
bool IsDeployable(const PointOfInterest& poi, const PlayerState* player, DateTime at = DateTime::UtcNow());

}  // namespace ironwake::GlobalConflict
