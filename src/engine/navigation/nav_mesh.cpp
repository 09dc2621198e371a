/*
 * Turns obstacle outlines into a polygon mesh of open water and searches it for courses. Building
 * runs once, in the constructor: a flat grid is flooded, obstacles and their berth are cut out,
 * and what is left is traced into polygons that Detour loads. Any failed step throws. Queries then
 * snap their points to the nearest polygon before they search, and report no result when there is
 * no chart or no water near enough.
 */
#include "engine/navigation/nav_mesh.h"

#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <array>
#include <stdexcept>
#include <string>

namespace ironwake {
namespace {

// The sea is one flat layer of cells, so Recast's vertical limits only have to let it through.
constexpr float kCellHeight = 1;
constexpr int kHeadroomCells = 3;
constexpr int kClimbCells = 1;

// How far a simplified shoreline may stray from the cells it was traced from.
constexpr float kOutlineErrorCells = 1.3f;
constexpr int kMaxSearchNodes = 2048;
// A course through more polygons is cut off here and reported as partial, since its last polygon
// is not the goal's.
constexpr int kMaxPathPolygons = 256;

// Recast's objects must go back through its own free function for their type, so the deleter
// travels with the pointer.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Check(bool succeeded, const char* step) {
    if (!succeeded) throw std::runtime_error(std::string("The navigation mesh cannot be built: failed to ") + step);
}

// The convex outline of points seen from above, by the monotone chain.
std::vector<Vec3> Outline(std::vector<Vec3> points) {
    // The chain needs its points ordered by x, then z. The first pass walks them forwards for one
    // side of the outline, the second backwards for the other. For a unit square the first keeps
    // (0, 0) and (0, 1), the second (1, 1) and (1, 0).
    std::ranges::sort(points, {}, [](Vec3 point) { return std::pair(point.x, point.z); });
    std::vector<Vec3> outline;
    for (int side = 0; side < 2 && !points.empty(); ++side) {
        const size_t first = outline.size();
        for (Vec3 point : points) {
            // Drops the last point while it makes no turn to the outer side, which also removes
            // repeated points and those on a straight edge. Counting from `first` protects the
            // side already finished.
            while (outline.size() >= first + 2 &&
                   Cross(outline.back() - outline[outline.size() - 2], point - outline.back()).y <= 0) {
                outline.pop_back();
            }
            outline.push_back(point);
        }
        // The last point of this side is the first of the next, so it would appear twice.
        outline.pop_back();
        std::ranges::reverse(points);
    }
    return outline;
}

Owned<rcCompactHeightfield> FloodArea(rcContext& context, const NavMeshSettings& settings) {
    // The top of the one layer of cells is the sea's surface.
    const Vec3 min = FromXZ(settings.Area.Min, -kCellHeight);
    const Vec3 max = FromXZ(settings.Area.Max, kCellHeight * kHeadroomCells);
    int width = 0, depth = 0;
    rcCalcGridSize(&min.x, &max.x, settings.CellSize, &width, &depth);

    const Owned<rcHeightfield> cells(rcAllocHeightfield(), rcFreeHeightField);
    Check(rcCreateHeightfield(&context, *cells, width, depth, &min.x, &max.x, settings.CellSize, kCellHeight),
          "make its grid");
    // Every cell gets one walkable span from 0 to 1, whose top lies at -1 + 1 = 0, the height of
    // the sea.
    for (int z = 0; z < depth; ++z) {
        for (int x = 0; x < width; ++x)
            Check(rcAddSpan(&context, *cells, x, z, 0, 1, RC_WALKABLE_AREA, 0), "add a cell");
    }

    Owned<rcCompactHeightfield> water(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    Check(rcBuildCompactHeightfield(&context, kHeadroomCells, kClimbCells, *cells, *water), "link its cells");
    return water;
}

Owned<rcPolyMesh> TraceOpenWater(const NavMeshSettings& settings, std::span<const std::vector<Vec3>> obstacles) {
    rcContext context(false);
    const auto water = FloodArea(context, settings);
    for (const auto& obstacle : obstacles) {
        const std::vector<Vec3> outline = Outline(obstacle);
        // Fewer than three corners, as from a single point or a straight row, enclose no area to
        // block.
        if (outline.size() < 3) continue;
        // The height range spans the surface at 0, so the obstacle's own heights do not matter.
        rcMarkConvexPolyArea(&context, &outline[0].x, static_cast<int>(outline.size()), -kCellHeight, kCellHeight,
                             RC_NULL_AREA, *water);
    }
    // Rounds up so the berth is never narrower than asked: a radius of 4 with cells of 1.5 clears
    // 3 cells. The rim of the charted area recedes as well.
    Check(rcErodeWalkableArea(&context, CeilToInt(settings.AgentRadius / settings.CellSize), *water),
          "clear the shores");
    // Regions grow from the distance field, so it has to come first, and after the erosion that
    // decides which cells are still open.
    Check(rcBuildDistanceField(&context, *water), "measure the water");
    // A minimum region area of zero keeps even the smallest patch of water.
    Check(rcBuildRegions(&context, *water, 0, 0, 0), "divide the water");

    const Owned<rcContourSet> shores(rcAllocContourSet(), rcFreeContourSet);
    Check(rcBuildContours(&context, *water, kOutlineErrorCells, 0, *shores), "trace the shores");
    Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    // Without contours the mesh keeps zero polygons, which the constructor takes as no open water.
    if (shores->nconts > 0) Check(rcBuildPolyMesh(&context, *shores, DT_VERTS_PER_POLYGON, *polygons), "make polygons");
    return polygons;
}

}  // namespace

// The loaded mesh with its search. The query points at the mesh beside it, so a chart must not
// change its address; `NavMesh` holds it on the heap.
struct NavMesh::Chart {
    struct Place {
        dtPolyRef Polygon = 0;
        Vec3 Point;
    };

    explicit Chart(rcPolyMesh& polygons) {
        // A polygon without flags would pass no filter.
        std::fill_n(polygons.flags, polygons.npolys, 1);

        dtNavMeshCreateParams source{};
        source.verts = polygons.verts;
        source.vertCount = polygons.nverts;
        source.polys = polygons.polys;
        source.polyFlags = polygons.flags;
        source.polyAreas = polygons.areas;
        source.polyCount = polygons.npolys;
        source.nvp = polygons.nvp;
        source.cs = polygons.cs;
        source.ch = polygons.ch;
        rcVcopy(source.bmin, polygons.bmin);
        rcVcopy(source.bmax, polygons.bmax);

        unsigned char* data = nullptr;
        int size = 0;
        Check(dtCreateNavMeshData(&source, &data, &size), "pack its polygons");
        // The flag hands the packed data to the mesh, which frees it. The data is a copy, so the
        // Recast polygons may go after this constructor.
        Check(dtStatusSucceed(Mesh.init(data, size, DT_TILE_FREE_DATA)), "load its polygons");
        Check(dtStatusSucceed(Query.init(&Mesh, kMaxSearchNodes)), "prepare its search");
    }

    // The nearest open water within a distance measured across the surface.
    std::optional<Place> Locate(Vec3 point, float maxDistance) const {
        const Vec3 center = Flat(point);
        const Vec3 extents(maxDistance, kCellHeight, maxDistance);
        Place place;
        Query.findNearestPoly(&center.x, &extents.x, &Filter, &place.Polygon, &place.Point.x);
        // The search box is square, so its corners lie beyond the distance: 14.1 away for a limit
        // of 10. This check trims it to a circle.
        if (!place.Polygon || Distance(place.Point, center) > maxDistance) return std::nullopt;
        return place;
    }

    dtNavMesh Mesh;
    // Path searches write to the query's node pool although they are const, so a chart can run
    // only one at a time.
    dtNavMeshQuery Query;
    dtQueryFilter Filter;
};

NavMesh::NavMesh(const NavMeshSettings& settings, std::span<const std::vector<Vec3>> obstacles)
    : _cellSize(settings.CellSize) {
    Check(settings.CellSize > 0 && !settings.Area.IsEmpty(), "find an area and a cell size");
    const auto polygons = TraceOpenWater(settings, obstacles);
    if (polygons->npolys > 0) _chart = std::make_unique<Chart>(*polygons);
}

// Defined here because destroying the pointer needs the complete `Chart`.
NavMesh::~NavMesh() = default;

// Snaps both ends to the mesh, finds a corridor of polygons between them, then pulls a taut line
// through it. An end may lie up to one cell size off the mesh, measured across the surface.
NavMeshPath NavMesh::CalculatePath(Vec3 start, Vec3 goal) const {
    if (!_chart) return {};
    const auto from = _chart->Locate(start, _cellSize);
    const auto to = _chart->Locate(goal, _cellSize);
    if (!from || !to) return {};

    std::array<dtPolyRef, kMaxPathPolygons> corridor;
    int length = 0;
    _chart->Query.findPath(from->Polygon, to->Polygon, &from->Point.x, &to->Point.x, &_chart->Filter, corridor.data(),
                           &length, kMaxPathPolygons);
    if (length == 0) return {};

    NavMeshPath path;
    // When the goal cannot be reached, the corridor ends at the polygon found nearest to it
    // instead.
    path.Status = corridor[length - 1] == to->Polygon ? NavMeshPathStatus::Complete : NavMeshPathStatus::Partial;
    // Room for both ends and a corner at each border crossed: three polygons have two borders, so
    // up to four corners.
    path.Corners.resize(length + 1);
    int corners = 0;
    // The end is clamped to the corridor's last polygon, so a partial course stops there and not
    // at the goal.
    _chart->Query.findStraightPath(&from->Point.x, &to->Point.x, corridor.data(), length, &path.Corners[0].x, nullptr,
                                   nullptr, &corners, length + 1);
    path.Corners.resize(corners);
    return path;
}

std::optional<Vec3> NavMesh::SamplePosition(Vec3 source, float maxDistance) const {
    const auto place = _chart ? _chart->Locate(source, maxDistance) : std::nullopt;
    // `Locate` ignores height, so this measures again in full: a source 10 above the water finds
    // nothing within 5.
    if (!place || Distance(place->Point, source) > maxDistance) return std::nullopt;
    return place->Point;
}

}  // namespace ironwake
