#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/path/spline.h"

namespace Engine {

/// A smooth path through points in its object's space. Its answers are in the world. The template key is "path".
class BezierPath : public Component {
public:
    Event<> updated;  ///< After `SetShape`.

    const PathShape& Shape() const { return shape; }
    void SetShape(PathShape newShape);

    float Length() const { return InWorld().Length(); }
    Vec3 PointAt(float distance, EndOfPath end = EndOfPath::Stop) const { return InWorld().At(distance, end).position; }
    Vec3 DirectionAt(float distance, EndOfPath end = EndOfPath::Stop) const;
    /// +z along the path, +y up.
    Quat RotationAt(float distance, EndOfPath end = EndOfPath::Stop) const;
    /// Gives `follower` the point and the rotation at a distance.
    void Place(Object& follower, float distance, EndOfPath end = EndOfPath::Stop) const;
    /// The distance along the path of its point nearest to `position`.
    float ClosestDistance(Vec3 position) const { return InWorld().ClosestDistance(position); }
    Vec3 ClosestPoint(Vec3 position) const { return PointAt(ClosestDistance(position)); }

    void Bind(Binder& settings) override;
    void CopyFrom(const Component& original) override { SetShape(static_cast<const BezierPath&>(original).shape); }

private:
    const Spline& InWorld() const;

    PathShape shape;
    mutable std::optional<Spline> measured;
    mutable std::uint32_t measuredPose = 0;
};

/// "loop", "reverse" or "stop".
void Read(const Data& data, EndOfPath& end);
/// [x, y, z], or with the bank as a fourth number.
void Read(const Data& data, PathPoint& point);

/// The template keys "path" and "road".
void RegisterPathComponents();

}  // namespace Engine
