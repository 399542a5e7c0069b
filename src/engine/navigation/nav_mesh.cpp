/*
 * Builds a navigation mesh for one level floor with Recast and answers questions about ways over
 * it with Detour. The constructor turns the boxes into cells, the cells into polygons and those
 * into a mesh, then sets up the search; a step that fails its check throws. Answers found on the
 * mesh are put back at the floor's height. NextCorner keeps its list of polygons in the caller's
 * NavPath, and both it and Slide use that list to avoid searches, as long as it bears this mesh's
 * build.
 */
#include "engine/navigation/nav_mesh.h"

#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <array>
#include <stdexcept>

namespace Engine {
namespace {

constexpr float kCellSize = 0.5f;
constexpr int kHeadroomCells = 2;
constexpr float kEdgeErrorCells = 1.3f;
constexpr int kMaxSearchNodes = 1024;
constexpr int kMaxPathPolygons = 128;
/// How far off the mesh the ends of a way may lie.
constexpr float kSnapDistance = 4;

// Pairs a Recast object with its own free function, so that it is released even when Check throws
// halfway.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Check(bool succeeded) {
    if (!succeeded) throw std::runtime_error("the navigation mesh cannot be built");
}

/// The floor as a grid of cells, less the obstacles and a margin around everything.
Owned<rcCompactHeightfield> FindWalkableCells(rcContext& context, const Bounds& floor,
                                              std::span<const Bounds> obstacles, float margin) {
    const Vec3 low = floor.min, high = floor.max + kUp * (kHeadroomCells * kCellSize);
    int width = 0, depth = 0;
    rcCalcGridSize(&low.x, &high.x, kCellSize, &width, &depth);
    const Owned<rcHeightfield> solid(rcAllocHeightfield(), rcFreeHeightField);
    Check(rcCreateHeightfield(&context, *solid, width, depth, &low.x, &high.x, kCellSize, kCellSize));
    // Gives each column the same solid span, one cell high, so the ground is level and walkable
    // everywhere. A floor of 5 by 10 units makes 10 by 20 columns.
    for (int cell = 0; cell < width * depth; ++cell) {
        Check(rcAddSpan(&context, *solid, cell % width, cell / width, 0, 1, RC_WALKABLE_AREA, 0));
    }

    Owned<rcCompactHeightfield> cells(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    Check(rcBuildCompactHeightfield(&context, kHeadroomCells, 0, *solid, *cells));
    for (Bounds box : obstacles) {
        // Stretches this copy of the box over the grid's whole height, so only its outline on the
        // ground matters.
        box.min.y = low.y;
        box.max.y = high.y;
        rcMarkBoxArea(&context, &box.min.x, &box.max.x, RC_NULL_AREA, *cells);
    }
    // Must follow the marking, so that the margin also grows around obstacles. It rounds up to
    // whole cells: 0.6 becomes 2 cells, or 1 unit.
    Check(rcErodeWalkableArea(&context, static_cast<int>(std::ceil(margin / kCellSize)), *cells));
    return cells;
}

Owned<rcPolyMesh> TracePolygons(rcContext& context, rcCompactHeightfield& cells) {
    // This way of making regions needs no distance field built beforehand.
    Check(rcBuildRegionsMonotone(&context, cells, 0, 0, 0));
    const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
    Check(rcBuildContours(&context, cells, kEdgeErrorCells, 0, *contours));
    Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    Check(rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polygons));
    std::fill_n(polygons->flags, polygons->npolys, 1);  // A query passes only polygons with a flag.
    return polygons;
}

void Load(dtNavMesh& mesh, const rcPolyMesh& polygons) {
    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyAreas = polygons.areas;
    params.polyFlags = polygons.flags;
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    rcVcopy(params.bmin, polygons.bmin);
    rcVcopy(params.bmax, polygons.bmax);
    params.cs = params.ch = kCellSize;
    params.buildBvTree = true;  // Else every query reads every polygon.
    unsigned char* bytes = nullptr;
    int size = 0;
    Check(dtCreateNavMeshData(&params, &bytes, &size));
    // The flag hands the bytes to the mesh, which frees them with its tile.
    Check(dtStatusSucceed(mesh.init(bytes, size, DT_TILE_FREE_DATA)));
}

}  // namespace

struct NavMesh::Query {
    struct Place {
        dtPolyRef polygon = 0;  ///< 0 for none.
        Vec3 point{0};
    };

    // The search keeps a pointer to the mesh, so the mesh must stay at its address and is declared
    // first to outlive it.
    dtNavMesh mesh;
    dtNavMeshQuery search;
    dtQueryFilter filter;

    Place Nearest(Vec3 point, float reach) const {
        // The extra cell of height is there because the polygons lie on top of the spans, one cell
        // above the floor's base.
        const Vec3 extents(reach, reach + kCellSize, reach);
        Place place;
        search.findNearestPoly(&point.x, &extents.x, &filter, &place.polygon, &place.point.x);
        return place;
    }

    /// As `Nearest`, but first asks whether the point stands over `likely`, which is much cheaper than a search.
    Place Nearest(Vec3 point, float reach, dtPolyRef likely) const {
        Place place{likely};
        bool over = false;
        // An id that the mesh does not know makes the call fail, and the full search follows.
        if (likely && dtStatusSucceed(search.closestPointOnPoly(likely, &point.x, &place.point.x, &over)) && over) {
            return place;
        }
        return Nearest(point, reach);
    }
};

NavMesh::NavMesh(const Bounds& floor, std::span<const Bounds> obstacles, float agentRadius)
    : query(std::make_unique<Query>()), height(floor.min.y) {
    rcContext context(false);
    Load(query->mesh, *TracePolygons(context, *FindWalkableCells(context, floor, obstacles, agentRadius)));
    Check(dtStatusSucceed(query->search.init(&query->mesh, kMaxSearchNodes)));
}

NavMesh::~NavMesh() = default;

std::optional<Vec3> NavMesh::SamplePosition(Vec3 point, float maxDistance) const {
    const auto [polygon, nearest] = query->Nearest(point, maxDistance);
    const Vec3 onFloor(nearest.x, height, nearest.z);
    // The search covers a box, whose corners reach further than `maxDistance`: with 2, a point 2
    // off along both x and z is 2.83 away and is refused.
    return polygon && glm::distance(onFloor, point) <= maxDistance ? std::optional(onFloor) : std::nullopt;
}

std::optional<Vec3> NavMesh::NextCorner(Vec3 from, Vec3 to, NavPath& kept) const {
    // The kept ids are passed to Detour as they are, so both types must have the same size.
    static_assert(sizeof(dtPolyRef) == sizeof(std::uint32_t));
    std::vector<std::uint32_t>& polygons = kept.polygons;
    // Polygon ids mean something only within the mesh that gave them.
    if (kept.mesh != build) {
        polygons.clear();
        kept.mesh = build;
    }
    const auto start = query->Nearest(from, kSnapDistance, polygons.empty() ? 0 : polygons.front());
    const auto end = query->Nearest(to, kSnapDistance, polygons.empty() ? 0 : polygons.back());
    if (!start.polygon || !end.polygon) return std::nullopt;
    const auto on = std::ranges::find(polygons, start.polygon);
    // The kept list serves while the start is still on it and the goal is in its last polygon. A
    // goal that cannot be reached yields a list ending elsewhere, so it is searched for again at
    // each call.
    if (on == polygons.end() || polygons.back() != end.polygon) {
        // Makes room for Detour to write into, then cuts the list to what was found.
        polygons.resize(kMaxPathPolygons);
        int found = 0;
        query->search.findPath(start.polygon, end.polygon, &start.point.x, &end.point.x, &query->filter,
                               polygons.data(), &found, kMaxPathPolygons);
        polygons.resize(static_cast<std::size_t>(found));
    } else {
        // Drops the polygons already passed: with 4, 7, 9, 12 and the start in 9, it leaves 9, 12.
        polygons.erase(polygons.begin(), on);
    }
    const dtPolyRef* path = polygons.data();
    const int length = static_cast<int>(polygons.size());

    std::array<Vec3, 3> corners;  // The start, and one to spare for when the next is already underfoot.
    int count = 0;
    query->search.findStraightPath(&start.point.x, &end.point.x, path, length, &corners[0].x, nullptr, nullptr, &count,
                                   corners.size());
    if (count == 0) return std::nullopt;
    // A corner less than half a unit away counts as reached, and the one after it is given. The
    // bound on the index falls back to the last corner, so with two corners the goal itself is the
    // answer.
    const bool underfoot = count > 1 && glm::distance(corners[0], corners[1]) < kCellSize;
    const Vec3 corner = corners[std::min(underfoot ? 2 : 1, count - 1)];
    return Vec3(corner.x, height, corner.z);
}

Vec3 NavMesh::Slide(Vec3 from, Vec3 to, const NavPath* kept) const {
    // The kept list is only a hint here: it is neither changed nor needed.
    const bool known = kept && kept->mesh == build && !kept->polygons.empty();
    const auto start = query->Nearest(from, kSnapDistance, known ? kept->polygons.front() : 0);
    if (!start.polygon) return from;
    std::array<dtPolyRef, kMaxPathPolygons> crossed;
    int count = 0;
    Vec3 reached = from;
    // Walks over neighbouring polygons from the start and slides along the mesh's edge instead of
    // crossing it. The list of crossed polygons is not used afterwards.
    query->search.moveAlongSurface(start.polygon, &start.point.x, &to.x, &query->filter, &reached.x, crossed.data(),
                                   &count, kMaxPathPolygons);
    return {reached.x, height, reached.z};
}

}  // namespace Engine
