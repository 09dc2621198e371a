/*
 * Keeps deployed points in one mutex-guarded vector and answers queries with copies, so a result
 * stays usable while other threads add points.
 */
#include "server/conflict/deployed_points_of_interest.h"

#include <algorithm>

#include "server/conflict/global_conflict_extensions.h"

namespace ironwake::GlobalConflict {

void DeployedPointsOfInterest::AddDeployed(const std::optional<PointOfInterest>& poi, bool skipExpired, DateTime now) {
    // An empty optional is dropped silently. With skipExpired, a point whose NextDeploy equals now
    // is still kept.
    if (!poi || (skipExpired && poi->NextDeploy < now)) return;
    const std::scoped_lock lock(_lock);
    _points.push_back(*poi);
}

std::optional<PointOfInterest> DeployedPointsOfInterest::GetTeamPoi(const NilableString& poiId,
                                                                    const NilableString& team) const {
    // GetTeamPois takes the lock itself and std::mutex is not recursive, so this method must not
    // hold it too.
    for (const PointOfInterest& poi : GetTeamPois(team)) {
        if (IsSameText(poi.Id, poiId)) return poi;
    }
    return std::nullopt;
}

std::vector<PointOfInterest> DeployedPointsOfInterest::GetTeamPois(const NilableString& team) const {
    const std::scoped_lock lock(_lock);
    std::vector<PointOfInterest> points;
    std::ranges::copy_if(_points, std::back_inserter(points),
                         [&](const PointOfInterest& poi) { return IsSameText(poi.OwnerTeam, team); });
    return points;
}

size_t DeployedPointsOfInterest::Count() const {
    const std::scoped_lock lock(_lock);
    return _points.size();
}

}  // namespace ironwake::GlobalConflict
