/*
 * Works out the square play area and the zone beside the player's ship as four corners each, tests
 * positions against them, names chart sectors, and draws the border. The square is computed on
 * first use and then kept, while the player's zone is computed afresh on each call, as it moves
 * and turns with the ship. At the start the border object is instantiated first, and the component
 * that builds its mesh is added after it.
 */
#include "battle/stage/map_bounds.h"

#include <algorithm>

#include "battle/ships/ship_controller.h"
#include "engine/assets/component_type.h"
#include "engine/assets/templates.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "foundation/math/geometry.h"

namespace ironwake {
namespace {

constexpr float kBorderHeight = 0.02f;

// A rectangle along an object's own axes, from x = `left` to x = `right`.
MapBounds::Corners RectangleAround(const SceneObject& object, float left, float right, float reach) {
    const auto corner = [&](float x, float z) { return object.Position() + object.Right() * x + object.Forward() * z; };
    return {corner(right, reach), corner(right, -reach), corner(left, -reach), corner(left, reach)};
}

MapBounds::Corners2d OnSea(const MapBounds::Corners& corners) {
    MapBounds::Corners2d flat;
    std::ranges::transform(corners, flat.begin(), ToXZ);
    return flat;
}

// Appends four vertices in the corner order of `Corners`. With no inset, the corner at (1, 1) gets
// uv (0, 0) and the opposite one (1, 1); an inset draws them all towards the middle.
void AddSquare(MeshBuilder& mesh, Vec3 center, float halfSide, PackedColor color, float uvInset) {
    const Vec2 sides[] = {{1, 1}, {1, -1}, {-1, -1}, {-1, 1}};
    for (const Vec2& side : sides) {
        const Vec2 uv = Vec2(0.5f) - side * (0.5f - uvInset);
        mesh.Vertices.push_back(
            {.Position = center + FromXZ(side * halfSide), .Normal = -kUp, .Color = color, .Uv = uv});
    }
}

}  // namespace

REGISTER_COMPONENT(MapBounds);
REGISTER_COMPONENT(MapBorder);

void MapBounds::Start() {
    const Ref<SceneObject> border =
        Instantiate(RequireTemplate("Prefabs/Environment/MapBorder"), kUp * kBorderHeight, Quat(), Object());
    border->SetLocalRotation(Quat());
    border->Name = "Border";
    // The border must be a child by now: `MapBorder::Wake` looks for the mesh renderer among this
    // object's children.
    Object().AddComponent<MapBorder>();
}

const MapBounds::Square& MapBounds::Area() const {
    if (!_area) _area = {GetBounds(Offsets), OnSea(GetBounds(Offsets))};
    return *_area;
}

MapBounds::Corners MapBounds::GetBounds(float offset) const {
    return RectangleAround(Object(), -offset, offset, offset);
}

bool MapBounds::CheckPositionInBounds(Vec2 position) const {
    return ironwake::CheckPositionInBounds(position, Bounds2d());
}

MapBounds::Corners MapBounds::PlayerBounds() const {
    const SceneObject& ship = ShipController::LocalPlayerShip->Object();
    // With the default offsets this spans x from -50 to -20 and z from -50 to 50, all of it to
    // port.
    return RectangleAround(ship, -PlayerOffsetRight, PlayerOffsetLeft, PlayerOffsetForward);
}

MapBounds::Corners2d MapBounds::GetPlayerBounds2d() const {
    return OnSea(PlayerBounds());
}

bool MapBounds::CheckPositionInBoundsPlayer(Vec3 position) const {
    return ironwake::CheckPositionInBounds(ToXZ(position), GetPlayerBounds2d());
}

std::string MapBounds::GetSectorName(Vec3 position) const {
    // Adding `Offsets` moves the origin to the corner with the least x and z. With 100, a local
    // (0, 50) becomes (100, 150), or about (2.4, 3.6) sectors, which is "C3". Positions outside
    // are drawn to the nearest column, and to row 0 from below, but rows have no upper limit.
    const Vec2 sector = (ToXZ(Object().InverseTransformPoint(position)) + Offsets) / SECTOR_SIZE;
    const int column = Clamp(FloorToInt(sector.x), 0, 'Z' - 'A');
    const int row = std::max(0, FloorToInt(sector.y));
    return static_cast<char>('A' + column) + std::to_string(row);
}

void MapBorder::Wake() {
    const MapBounds& bounds = *MapBounds::Instance();
    const Vec3 center = Object().LocalPosition();
    const float innerUvInset = 1 - bounds.Offsets / (bounds.Offsets + 5);

    MeshBuilder band;
    AddSquare(band, center, bounds.Offsets + bounds.MapBorderOffsets, PackedColor{0, 0, 0, 0}, 0);
    AddSquare(band, center, bounds.Offsets, PackedColor{255, 255, 255, 255}, innerUvInset);
    // Vertices 0 to 3 are the outer square and 4 to 7 the inner, so the order of the two calls
    // above matters. Two triangles fill each side, and the middle stays open.
    band.Indices = {0, 5, 4, 0, 1, 5, 1, 6, 5, 1, 2, 6, 2, 7, 6, 2, 3, 7, 3, 4, 7, 3, 0, 4};

    MeshRenderer& renderer = *Object().GetComponentInChildren<MeshRenderer>();
    renderer.SharedMesh = band.Build();
    renderer.OwnMaterial()->SetFloat("_MainTexScale", bounds.BorderTexScale);
}

}  // namespace ironwake
