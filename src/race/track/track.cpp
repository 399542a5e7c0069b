/*
 * Builds one level from its settings and the theme's look. OnCreate fixes the order: LayPath comes
 * first, because the road, the gap edges and the pieces are all placed by distance along the path
 * it makes. It also measures roadLength, which bounds both the paving and the rows of pieces.
 * Whether the track is straight decides which finish is spawned and whether floor colliders are
 * laid. Props come last, since they are planted around the finished centreline.
 */
#include "race/track/track.h"

#include <nlohmann/json.hpp>

#include "engine/path/road.h"
#include "engine/physics/collider.h"
#include "race/level_details.h"
#include "race/track/course.h"
#include "race/track/scenery.h"

namespace {

constexpr float kLeadIn = 6;  // Road behind the start, which the camera sees.
constexpr float kRowStep = 0.8f;
constexpr float kFloorWidth = 4;
constexpr float kFloorDepth = 0.5f;

/// The object that a piece's template makes with these parameters.
Data DescribePiece(const std::string& kind, const Data& parameters) {
    Json description{{"template", "race/pieces/" + kind}};
    if (parameters) description["with"] = parameters.Raw();
    return {description, "a level's pieces"};
}

/// A part of the road, from `span[0]` to `span[1]` along the path above it.
Data DescribeRoad(const Data& style, Vec2 span) {
    Json road = style.Raw();
    road.update({{"from", span[0]}, {"to", span[1]}});
    return {Json{{"name", "road"}, {"road", road}}, "a theme's road"};
}

/// What carries a racer that is under gravity.
void AddFloor(Object& parent, Vec2 span) {
    Object::Create("floor", &parent).Add<Collider>([&](Collider& floor) {
        // The box is sunk by half its depth, so its top lies at height 0. It runs along z in the
        // parent's space: a span from 10 to 30 gives a box 20 long, centred at z 20. Such a box
        // cannot follow a bend, so only straight tracks get floors.
        floor.SetBox({kFloorWidth, kFloorDepth, span[1] - span[0]}, {0, -kFloorDepth / 2, (span[0] + span[1]) / 2});
    });
}

}  // namespace

void Track::Bind(Binder& settings) {
    settings.Required("theme", theme);
    settings.Required("course", course);
    settings.Value("gaps", gaps);
    settings.Required("pieces", pieces);
}

void Track::OnCreate() {
    const bool straight = Self().Require<Leveldetails>().pathStyle == 1;
    const Data look = LoadData("race/themes/" + theme);
    look.AllowOnly({"road", "start", "scenery", "props"});

    LayPath(straight);
    Pave(look["road"], look.Get("start", std::string("race/pieces/start")), straight);
    Object& holder = Object::Create("pieces", &Self());
    for (const Data& row : pieces.Items()) PlaceRow(row, holder);
    if (look["scenery"]) Spawn(look["scenery"], &Self());
    if (look["props"]) PlantScenery(Self(), look["props"], Centreline());
}

void Track::LayPath(bool straight) {
    const Course line(course.As<std::vector<Stretch>>());
    PathShape shape{line.points};
    // Measured before the ramp's points are added, so it ends at the finish line while the path
    // itself runs on to the end of the ramp.
    roadLength = Spline(shape).Length();

    // The rules turn a racer in its last jump to one fixed heading, which is that of the finish's template.
    Object& finish = Spawn(straight ? "race/finish/straight" : "race/finish/curved", &Self(),
                           [&](Object& made) { made.SetLocalPosition(line.points.back().position); });
    if (AngleBetween(finish.Rotation(), FromEuler({0, line.heading, 0})) > 1) {
        course.Fail("the turns must add up to 0 on a straight track and to -60 on a curved one");
    }
    const Object& ramp = finish.Require("ramp");
    for (const PathPoint& point : ramp.Require<BezierPath>().Shape().points) {
        const Vec3 position = ramp.TransformPoint(point.position);
        // Ramp points are brought into the space of the course's points first. One that lies
        // within 0.01 of the path's last point is left out, so that the joint is not doubled.
        if (glm::distance(position, shape.points.back().position) > 0.01f) shape.points.push_back({position});
    }
    path = Object::Create("pathWAY", &Self()).Add<BezierPath>();
    path->SetShape(std::move(shape));
}

void Track::Pave(const Data& style, const std::string& startLine, bool solid) {
    Object& start = Spawn(startLine, &Self());
    // This road hangs under the start, not under the track's path, so its span is counted from the
    // start piece's own beginning.
    if (style) Spawn(DescribeRoad(style, {0, kLeadIn}), &start);
    if (solid) AddFloor(Self(), {-kLeadIn, 0});

    const auto pave = [&](Vec2 span) {
        if (style) Spawn(DescribeRoad(style, span), &path->Self());
        if (solid) AddFloor(Self(), span);
    };
    // Paves what lies between the gaps. With one gap from 20 to 25 on a road of 100, it paves 0 to
    // 20 and then 25 to 100; without gaps, it paves the whole road at once. The gaps must be in
    // order and apart, since `from` simply moves to the end of each.
    float from = 0;
    for (const Vec2 gap : gaps) {
        pave({from, gap[0]});
        from = gap[1];
        Spawn("race/pieces/gap", &Self(), [&](Object& edges) {
            path->Place(edges, gap[0]);
            // Set in the near edge's own space, so for a gap from 20 to 25 the far edge stands 5
            // units straight ahead of the near one.
            edges.Require("farEdge").SetLocalPosition(kForward * (gap[1] - gap[0]));
        });
    }
    pave({from, roadLength});
}

void Track::PlaceRow(const Data& row, Object& parent) const {
    const std::vector<Data> cells = row.Items();
    if (cells.size() < 3 || cells.size() > 4) row.Fail("expected [distance, kind, lane, options]");
    const Data options = cells.size() > 3 ? cells[3] : Data::Parse("{}");
    options.AllowOnly({"count", "step", "to", "weave", "arc", "with"});
    const Data piece = DescribePiece(cells[1].As<std::string>(), options["with"]);
    const int count = options.Get("count", 1);

    // The lane may be one number or a list. With a list, the whole run of `count` pieces is
    // repeated in each lane.
    for (const float lane : cells[2].IsList() ? cells[2].As<std::vector<float>>() : std::vector{cells[2].As<float>()}) {
        for (int i = 0; i < count; ++i) {
            // A row at 10 with a count of 3 and the default step stands at 10, 10.8 and 11.6. The
            // limit below is the finish line, not the path's end, so no piece can stand on the
            // ramp.
            const float distance = cells[0].As<float>() + options.Get("step", kRowStep) * static_cast<float>(i);
            if (distance > roadLength) row.Fail("it stands past the finish line");
            // Runs from 0 at the first piece to 1 at the last. The lower bound of 1 avoids a
            // division by zero for a single piece, whose share is 0.
            const float share = static_cast<float>(i) / static_cast<float>(std::max(count - 1, 1));
            // Measured in lanes until it is multiplied by kLaneWidth. The run slides evenly from
            // `lane` to `to`, and `weave` adds one full sine wave, which is 0 at both ends and in
            // the middle. From lane -1 to 1 with five pieces, the second stands at -0.5 plus the
            // whole of `weave`.
            const float side = Lerp(lane, options.Get("to", lane), share) +
                               options.Get("weave", 0.0f) * std::sin(share * glm::two_pi<float>());
            // A parabola that is 0 at both ends and reaches `arc` halfway. An arc of 2 over five
            // pieces gives the heights 0, 1.5, 2, 1.5 and 0.
            const float height = options.Get("arc", 0.0f) * 4 * share * (1 - share);
            Spawn(piece, &parent, [&](Object& made) {
                path->Place(made, distance);
                made.Translate({side * kLaneWidth, height, 0});
            });
        }
    }
}

bool Track::IsPaved(float distance) const {
    // The bounds are strict, so the edges count as paved: in a gap from 20 to 25, 20 and 25 are
    // road and 22 is not.
    return std::ranges::none_of(gaps, [&](Vec2 gap) { return distance > gap[0] && distance < gap[1]; });
}

std::vector<Vec3> Track::Centreline() const {
    std::vector<Vec3> points;
    const auto join = [&](Vec3 from, Vec3 to) {
        // The fraction is cut off and `to` itself is left out, because the next part starts there:
        // a length of 6 gives points at 0 to 5. Ends less than one unit apart give no points, so a
        // zero direction is never normalised.
        const auto steps = static_cast<int>(glm::distance(from, to));
        for (int i = 0; i < steps; ++i) points.push_back(from + Normalized(to - from) * static_cast<float>(i));
    };
    join(-kForward * kLeadIn, kZero);
    for (int i = 0; i < static_cast<int>(path->Length()); ++i) points.push_back(path->PointAt(static_cast<float>(i)));
    join(path->PointAt(path->Length()), Self().Require("goal").Position());
    // The join above stops short of its end, so the goal is added by hand.
    points.push_back(Self().Require("goal").Position());
    return points;
}
