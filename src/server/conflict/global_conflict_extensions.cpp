/*
 * Answers questions about the state passed in and stores nothing. GetReachableNodes builds on
 * OwnedByTeam and GetNode, and IsDeployable on the team and general checks.
 */
#include "server/conflict/global_conflict_extensions.h"

#include <algorithm>

namespace ironwake::GlobalConflict {

const NodeState& GetNode(const GlobalConflictState& conflict, int32_t id) {
    const std::vector<NodeState>& nodes = conflict.Map.value().Nodes;
    const auto node = std::ranges::find(nodes, id, &NodeState::Id);
    if (node == nodes.end()) throw std::out_of_range("The map has no node " + std::to_string(id));
    // The reference points into the given conflict, so it must not outlive that conflict's node
    // list.
    return *node;
}

bool OwnedByTeam(const NodeState& node, const NilableString& team) {
    // A base belongs to its BaseForTeam whatever its Owner says. A nil team matches nodes whose
    // Owner is nil.
    return (node.NodeStatus == NodeStatus::Base && IsSameText(node.BaseForTeam, team)) || IsSameText(node.Owner, team);
}

std::vector<const NodeState*> GetReachableNodes(const GlobalConflictState& conflict, const NilableString& team,
                                                bool includeOwned) {
    std::vector<const NodeState*> reachable;
    for (const NodeState& held : conflict.Map.value().Nodes) {
        if (!OwnedByTeam(held, team)) continue;
        for (const int32_t id : held.LinkedNodes) {
            const NodeState& node = GetNode(conflict, id);
            if (node.NodeStatus == NodeStatus::Base) continue;
            if (includeOwned || !IsSameText(node.Owner, team)) reachable.push_back(&node);
        }
    }
    return reachable;
}

bool IsGeneralPoi(const PointOfInterest& poi) {
    return poi.GeneralLevel > 0;
}

bool IsTeamValid(const PointOfInterest& poi, const PlayerState* player) {
    // A point without an owner suits any team, even when player is null; an owned one needs a
    // player.
    return poi.OwnerTeam.empty() || (player && IsSameText(poi.OwnerTeam, player->TeamId));
}

bool IsGeneralValid(const PointOfInterest& poi, const PlayerState* player) {
    return !IsGeneralPoi(poi) || (player && player->GeneralLevel == poi.GeneralLevel);
}

bool IsDeployed(const PointOfInterest& poi, DateTime at, int32_t onNode) {
    // With NextDeploy at 150, the point stands at 149 but not at 150, the first moment when
    // IsDeployable can accept it.
    return poi.NodeId > 0 && poi.NextDeploy > std::max(at, DateTime()) && (onNode == 0 || onNode == poi.NodeId);
}

bool IsDeployable(const PointOfInterest& poi, const PlayerState* player, DateTime at) {
    return !poi.Auto && IsGeneralValid(poi, player) && IsTeamValid(poi, player) && poi.NextDeploy <= at;
}

}  // namespace ironwake::GlobalConflict
