/*
 * Answers questions about a path in world space from a spline that is measured when first needed
 * and then kept. The queries go through InWorld, which measures again after SetShape or once the
 * object's pose has changed.
 */
#include "engine/path/bezier_path.h"

#include "engine/core/binder.h"
#include "engine/core/template.h"
#include "engine/path/road.h"

namespace Engine {

void BezierPath::SetShape(PathShape newShape) {
    shape = std::move(newShape);
    // The old measure goes before the event, so listeners that ask for a point get the new path.
    measured.reset();
    updated.Raise();
}

Vec3 BezierPath::DirectionAt(float distance, EndOfPath end) const {
    return InWorld().At(distance, end).direction;
}

Quat BezierPath::RotationAt(float distance, EndOfPath end) const {
    return InWorld().At(distance, end).Rotation();
}

void BezierPath::Place(Object& follower, float distance, EndOfPath end) const {
    const Spline::Sample sample = InWorld().At(distance, end);
    follower.SetPosition(sample.position);
    follower.SetRotation(sample.Rotation());
}

void BezierPath::Bind(Binder& settings) {
    settings.Value("closed", shape.closed);
    settings.Value("round", shape.cornerReach);
    if (const Data points = settings.Take("points")) {
        Read(points, shape.points);
        if (shape.points.size() < 2) points.Fail("expected at least two points");
    }
}

const Spline& BezierPath::InWorld() const {
    if (!measured || measuredPose != Self().PoseRevision()) {
        PathShape placed = shape;
        for (PathPoint& point : placed.points) point.position = Self().TransformPoint(point.position);
        // The reach is a length and has to scale with the points. It follows the x axis alone, and
        // a mirrored object's negative scale must not turn it negative.
        placed.cornerReach *= std::abs(Self().WorldScale().x);
        measured.emplace(std::move(placed));
        measuredPose = Self().PoseRevision();
    }
    return *measured;
}

void Read(const Data& data, EndOfPath& end) {
    end =
        data.Choice<EndOfPath>({{"loop", EndOfPath::Loop}, {"reverse", EndOfPath::Reverse}, {"stop", EndOfPath::Stop}});
}

void Read(const Data& data, PathPoint& point) {
    // Three numbers mean a bank of 0.
    const Vec4 numbers = data.Items().size() == 4 ? data.As<Vec4>() : Vec4(data.As<Vec3>(), 0);
    point = {Vec3(numbers), numbers.w};
}

void RegisterPathComponents() {
    RegisterComponent<BezierPath>("path");
    RegisterComponent<Road>("road");
}

}  // namespace Engine
