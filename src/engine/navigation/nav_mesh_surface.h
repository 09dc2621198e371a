#pragma once

#include "engine/navigation/nav_mesh.h"
#include "engine/scene/component.h"

namespace ironwake {

// Charts the sea around its object, with the colliders of some layers as obstacles. A scene needs one for ships to
// find their way. The chart is drawn when first asked for, and again once the obstacles have changed.
class NavMeshSurface final : public Component {
public:
    static void Fields(auto& self, auto&& field) {
        field("size", self._size);
        field("agentRadius", self._agentRadius);
        field("cellSize", self._cellSize);
        field("obstacleLayers", self._obstacleLayers);
    }

    const NavMesh& Chart();

private:
    using ObstacleStamp = std::pair<EntityId, uint32_t>;

    void OnEnable() override;

    Vec2 _size{400};
    float _agentRadius = 4;
    float _cellSize = 1;
    LayerMask _obstacleLayers;

    std::optional<NavMesh> _chart;
    std::vector<ObstacleStamp> _charted;
};

// Questions to the surface that was enabled last. Without one there is no open water.
namespace Navigation {

NavMeshPath CalculatePath(Vec3 start, Vec3 goal);
std::optional<Vec3> SamplePosition(Vec3 source, float maxDistance);

}  // namespace Navigation

}  // namespace ironwake
