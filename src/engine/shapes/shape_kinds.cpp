/*
 * Turns one entry of a shape list into bare geometry. BuildKind finds the first kind in its table
 * that the entry names and hands an Order to that kind's reader, which reads the settings, chooses
 * the number of sides and calls the builder. Lookups through Entry are recorded along the way, and
 * Finish rejects the members that nobody asked for, so it has to run after the last lookup. A
 * tolerance above 0 lowers the sides and drops small bevels for a coarser copy.
 */
#include "engine/shapes/shape_kinds.h"

#include <fmt/core.h>

#include "engine/shapes/solids.h"

namespace Engine::Shapes {
namespace {

/// What a kind's builder works from. `value` stands under the kind's own key.
struct Order {
    // A reference, so that what a reader asks for is recorded in the caller's entry, even through
    // a const Order.
    Entry& entry;
    Data value;
    float detail;
    float tolerance;  ///< How far a coarser copy may stray from the shape; 0 for the shape itself.

    /// The sides of a round shape of `radius`: as many as the entry names, or as suit the radius.
    int Sides(float radius, std::string_view member = "sides", float share = 1) const {
        return Within(NamedSides(radius, member, share), radius);
    }
    int NamedSides(float radius, std::string_view member = "sides", float share = 1) const {
        const int sides = entry.Get(member, SidesFor(radius, detail * share));
        // SidesFor gives at least 4, so this can only be a count that the entry itself names.
        if (sides < 3) entry[member].Fail("expected at least 3");
        return sides;
    }
    int Within(int sides, float radius) const {
        // The limit also lowers a count that the entry names: 20 sides at radius 1 and tolerance
        // 0.1 become 8. A tolerance of 0 must not reach SidesWithin, which would divide by zero.
        return tolerance > 0 ? std::min(sides, SidesWithin(radius, tolerance)) : sides;
    }
    /// A coarser copy leaves out a bevel that moves its edges less than about the tolerance.
    float Bevel() const {
        const float bevel = entry.Get("bevel", 0.0f);
        // For the shape itself the test is `bevel < 0`, which turns a negative bevel into none.
        return bevel < 2 * tolerance ? 0 : bevel;
    }
    // The lower limit keeps some surface to build; 360 leaves Lathe without end faces.
    float Degrees() const { return std::clamp(entry.Get("arc", 360.0f), 1.0f, 360.0f); }
    MeshData OnAxis(const MeshData& mesh, Axis usual = Axis::Y) const { return Along(entry.Get("axis", usual), mesh); }
};

// A lone number counts as a list of one, so a disc can be given by its radius alone.
std::vector<float> Numbers(const Data& data, std::size_t least, std::size_t most) {
    auto numbers = data.IsNumber() ? std::vector{data.As<float>()} : data.As<std::vector<float>>();
    if (numbers.size() < least || numbers.size() > most) {
        data.Fail(fmt::format("expected {} to {} numbers, not {}", least, most, data.Dump()));
    }
    return numbers;
}

float NumberOr(const std::vector<float>& numbers, std::size_t index, float fallback) {
    return index < numbers.size() ? numbers[index] : fallback;
}

// Each item is x, y and optionally a radius of its own; "round" replaces the usual radius for
// items without one.
std::vector<Corner> Corners(const Order& order, float usualRadius) {
    const float radius = order.entry.Get("round", usualRadius);
    std::vector<Corner> corners;
    for (const Data& item : order.value.Items()) {
        const auto n = Numbers(item, 2, 3);
        corners.push_back({{n[0], n[1]}, NumberOr(n, 2, radius)});
    }
    return corners;
}

MeshData Scaled(const MeshData& mesh, Vec3 scale) {
    MeshData scaled;
    scaled.Append(mesh, Compose(kZero, kNoRotation, scale));
    return scaled;
}

MeshData ReadBox(const Order& order) {
    const auto size = order.value.As<Vec3>();
    if (std::min({size.x, size.y, size.z}) <= 0) order.value.Fail("expected sizes above 0");
    const Axis axis = order.entry.Get("axis", Axis::Y);
    // Arranged so that the box has the asked size after Along has turned it: 1, 2, 3 on X is built
    // as 3, 1, 2. The axis therefore decides which four edges "round" applies to, not the
    // dimensions.
    const Vec3 upright[] = {{size.z, size.x, size.y}, size, {size.x, size.z, size.y}};
    return Along(axis,
                 Box(upright[static_cast<int>(axis)], order.Bevel(), order.entry.Get("round", 0.0f), order.detail));
}

// Makes a ball of radius 1, turns it and then scales it, so the radii hold for the final x, y and
// z whatever the axis. The sides follow the mean radius, since the unit ball says nothing about
// the real size.
template <MeshData (*Make)(float, int)>
MeshData ReadBall(const Order& order) {
    const auto radii = order.value.As<Vec3>();
    return Scaled(order.OnAxis(Make(1, order.Sides((radii.x + radii.y + radii.z) / 3))), radii);
}

template <bool IsCone>
MeshData ReadCylinder(const Order& order) {
    const auto n = Numbers(order.value, 2, 3);
    // Without a third number a cone closes to a tip and a cylinder stays straight.
    const float top = NumberOr(n, 2, IsCone ? 0 : n[0]);
    return order.OnAxis(Cylinder(n[0], top, n[1], order.Bevel(), order.Sides(std::max(n[0], top)), order.detail));
}

MeshData ReadCapsule(const Order& order) {
    const auto size = order.value.As<Vec2>();
    return order.OnAxis(Capsule(size.x, size.y, order.Sides(size.x)));
}

MeshData ReadTorus(const Order& order) {
    const auto radii = order.value.As<Vec2>();
    // The tube has a setting of its own and, by default, somewhat less detail than the ring, whose
    // sides are chosen for its outermost radius.
    const int tubeSides = order.Sides(radii.y, "tubeSides", 0.8f);
    return order.OnAxis(Torus(radii.x, radii.y, order.Sides(radii.x + radii.y), tubeSides, order.Degrees()));
}

MeshData ReadLathe(const Order& order) {
    const std::vector<Corner> corners = Corners(order, 0);
    float radius = 0;
    // The widest point decides the number of sides, as it shows the corners most.
    for (const Corner& corner : corners) radius = std::max(radius, corner.position.x);
    // Uses the same reduced detail as Cylinder, since this profile too covers half the shape's
    // width.
    const Contour profile = RoundCorners(corners, order.entry.Get("closed", false), order.detail * 0.7f);
    return order.OnAxis(Lathe(profile, order.Sides(radius), order.Degrees()));
}

MeshData ReadExtrusion(const Order& order) {
    const auto depth = order.entry["depth"].As<float>();
    // Corners are rounded by the bevel unless the entry says otherwise, so that they survive being
    // moved in by it. On the usual axis X the outline's first number runs forward and its second
    // up.
    return order.OnAxis(Extrude(Corners(order, order.Bevel()), depth, order.Bevel(), order.detail), Axis::X);
}

MeshData ReadLoft(const Order& order) {
    const float roundness = order.entry.Get("round", 0.6f);
    std::vector<Section> sections;
    for (const Data& item : order.value.Items()) {
        const auto n = Numbers(item, 3, 5);
        sections.push_back({n[0], {n[1], n[2]}, NumberOr(n, 3, 0), NumberOr(n, 4, roundness)});
    }
    const int steps = order.entry.Get("steps", static_cast<int>(std::lround(2 * order.detail)));
    // The tolerance is judged by the largest section, while the default count comes from a fixed
    // radius of 0.3, which gives 16 at detail 1. The rounding to fours comes last, so a limit of
    // 10 ends as 12.
    float reach = 0;
    for (const Section& section : sections) reach = std::max({reach, section.size.x, section.size.y});
    // Sides come in fours, so that all four corners of a section look alike.
    return Loft(std::move(sections), order.Bevel(), (order.Within(order.NamedSides(0.3f), reach) + 3) / 4 * 4, steps);
}

MeshData ReadTube(const Order& order) {
    // Stands in for points without a fourth number. The number of sides follows it too, whatever
    // radii the points name.
    const float radius = order.entry.Get("radius", 0.05f);
    std::vector<TubePoint> points;
    for (const Data& item : order.value.Items()) {
        const auto n = Numbers(item, 3, 4);
        points.push_back({{n[0], n[1], n[2]}, NumberOr(n, 3, radius)});
    }
    return Tube(std::move(points), order.entry.Get("round", 2 * radius), order.entry.Get("closed", false),
                order.Sides(radius), order.detail);
}

MeshData ReadPlane(const Order& order) {
    return Plane(order.value.As<Vec2>());
}

MeshData ReadQuad(const Order& order) {
    MeshData quad;
    // Plane lies flat, so a quarter turn around x stands it upright.
    quad.Append(ReadPlane(order), Compose(kZero, FromEuler({-90, 0, 0}), kOne));
    return quad;
}

MeshData ReadDisc(const Order& order) {
    const auto n = Numbers(order.value, 1, 2);
    return order.OnAxis(Disc(n[0], NumberOr(n, 1, 0), order.Sides(n[0])));
}

template <bool IsRock>
MeshData ReadBlob(const Order& order) {
    // Detail below 0.75 gives no splits, from 0.75 one and from 1.5 two. The tolerance plays no
    // part, so a coarser copy of a blob is split just as often.
    const int splits = (order.detail >= 0.75f ? 1 : 0) + (order.detail >= 1.5f ? 1 : 0);
    MeshData mesh = Blob(order.entry.Get("rough", IsRock ? 0.25f : 0.12f), order.entry.Get("seed", 0), splits);
    if (IsRock) ShadeFlat(mesh);
    return Scaled(mesh, order.value.As<Vec3>() * 2.0f);
}

// The order matters for an entry that names two kinds: the earlier one is built, and the other
// stays unasked, so Finish reports it.
constexpr std::pair<std::string_view, MeshData (*)(const Order&)> kKinds[] = {
    {"box", ReadBox},
    {"sphere", ReadBall<Sphere>},
    {"dome", ReadBall<Dome>},
    {"cylinder", ReadCylinder<false>},
    {"cone", ReadCylinder<true>},
    {"capsule", ReadCapsule},
    {"torus", ReadTorus},
    {"lathe", ReadLathe},
    {"extrude", ReadExtrusion},
    {"loft", ReadLoft},
    {"tube", ReadTube},
    {"plane", ReadPlane},
    {"quad", ReadQuad},
    {"disc", ReadDisc},
    {"rock", ReadBlob<true>},
    {"blob", ReadBlob<false>},
};

}  // namespace

Data Entry::operator[](std::string_view member) {
    // Recorded whether or not the member exists. Just a view is kept, so the name's characters
    // must outlive the entry, as literals do.
    asked.push_back(member);
    return data[member];
}

void Entry::Finish() const {
    for (const Data& member : data.Members()) {
        if (std::ranges::find(asked, member.Key()) == asked.end()) member.Fail("this shape has no such setting");
    }
}

void Read(const Data& data, Axis& axis) {
    axis = data.Choice<Axis>({{"x", Axis::X}, {"y", Axis::Y}, {"z", Axis::Z}});
}

MeshData BuildKind(Entry& entry, float detail, float tolerance) {
    for (const auto& [name, build] : kKinds) {
        // Asks the data directly, because a lookup through the entry would record each kind's name
        // as asked and hide a second one from Finish.
        if (!entry.data.Has(name)) continue;
        MeshData mesh = build({entry, entry[name], detail, tolerance});
        // Catches settings that pass the readers but leave no triangles, such as an outline whose
        // contour is empty.
        if (mesh.indices.empty()) entry[name].Fail("the shape has no surface");
        return mesh;
    }
    entry.data.Fail("no kind of shape is named in " + entry.data.Dump());
}

}  // namespace Engine::Shapes
