#pragma once

#include <mutex>
#include <optional>
#include <vector>

#include "serialization/layouts/global_conflict.h"

namespace ironwake::GlobalConflict {

// The points of interest that stand on the map, in the order of their deployment. Any thread may use it.
class DeployedPointsOfInterest {
public:
    void AddDeployed(const std::optional<PointOfInterest>& poi, bool skipExpired,
                     DateTime now = DateTime::SystemUtcNow());
    std::optional<PointOfInterest> GetTeamPoi(const NilableString& poiId, const NilableString& team) const;
    bool HasTeamPoi(const NilableString& poiId, const NilableString& team) const {
        return GetTeamPoi(poiId, team).has_value();
    }
    std::vector<PointOfInterest> GetTeamPois(const NilableString& team) const;
    size_t Count() const;

private:
    mutable std::mutex _lock;
    std::vector<PointOfInterest> _points;
};

// The conflict server's choice of where a point goes.
class IPointOfInterestNodePicker {
public:
    virtual ~IPointOfInterestNodePicker() = default;

    virtual const NodeState* PickNode(const GlobalConflictState& conflictState, const std::string& team,
                                      const PointOfInterest& point, const DeployedPointsOfInterest& occupiedPoints) = 0;
};

}  // namespace ironwake::GlobalConflict
