/*
 * Tells whether two shapes touch, and finds the point of a convex shape nearest to another, with
 * Bullet's GJK solver. `Overlap` brings `a` into the space of `b` and folds its travel into its
 * shape, so a moving pair is solved as a still one. A concave mesh goes through the same convex
 * test triangle by triangle.
 */
#include "engine/physics/simulation/overlap.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace Engine::Simulation {
namespace {

/// All the space that a convex shape covers on its way from `start`, in its own space, to where it is.
class SweptShape : public btConvexInternalShape {
public:
    SweptShape(const btConvexShape& shape, const btVector3& start) : shape(shape), start(start) {
        // With a custom type, Bullet's non-virtual support functions fall through to the overrides
        // below.
        m_shapeType = CUSTOM_CONVEX_SHAPE_TYPE;
        m_collisionMargin = shape.getMargin();
    }

    btVector3 localGetSupportingVertexWithoutMargin(const btVector3& direction) const override {
        const btVector3 support = shape.localGetSupportVertexWithoutMarginNonVirtual(direction);
        // The far end counts only for directions that lean towards it: with `start` (-2, 0, 0),
        // direction (-1, 0, 0) shifts the support by -2 and (1, 0, 0) leaves it.
        return direction.dot(start) > 0 ? support + start : support;
    }

    void batchedUnitVectorGetSupportingVertexWithoutMargin(const btVector3* directions, btVector3* supports,
                                                           int count) const override {
        for (int i = 0; i < count; ++i) supports[i] = localGetSupportingVertexWithoutMargin(directions[i]);
    }

    void calculateLocalInertia(btScalar /*mass*/, btVector3& inertia) const override { inertia.setZero(); }
    const char* getName() const override { return "Swept"; }

private:
    const btConvexShape& shape;
    btVector3 start;
};

/// `pose` places `a` in the space of `b`.
bool ConvexOverlap(const btConvexShape& a, const btTransform& pose, const btConvexShape& b) {
    btGjkEpaSolver2::sResults result{};
    if (btGjkEpaSolver2::Distance(&a, pose, &b, btTransform::getIdentity(), btVector3(1, 0, 0), result)) {
        // The solver measures the shapes without their margins, so these are added back here.
        return result.distance <= a.getMargin() + b.getMargin();
    }
    // A solver that fails ends up here too, and counts as no overlap.
    return result.status == btGjkEpaSolver2::sResults::Penetrating;
}

struct TriangleOverlap : btTriangleCallback {
    TriangleOverlap(const btConvexShape& shape, const btTransform& pose) : shape(shape), pose(pose) {}

    void processTriangle(btVector3* corners, int /*part*/, int /*index*/) override {
        btTriangleShape triangle(corners[0], corners[1], corners[2]);
        triangle.setMargin(0);
        found = found || ConvexOverlap(shape, pose, triangle);
    }

    const btConvexShape& shape;
    const btTransform& pose;
    bool found = false;
};

}  // namespace

bool Overlap(const Shape& a, const Pose& poseA, const Shape& b, const Pose& poseB, Vec3 travel) {
    // Travel is relative: `a` moving by +x past `b` is the same as `b` moving by -x past `a`.
    if (!a.Convex()) return b.Convex() && Overlap(b, poseB, a, poseA, -travel);
    const SweptShape swept(*a.Convex(), ToBullet(Inverse(poseA.rotation) * -travel));
    const btTransform relative = ToBullet(poseB.Inverted() * poseA);
    if (b.Convex()) return ConvexOverlap(swept, relative, *b.Convex());

    btVector3 min;
    btVector3 max;
    // Taken from the swept supports, this box also lets in triangles met only on the way.
    swept.getAabb(relative, min, max);
    TriangleOverlap triangles(swept, relative);
    static_cast<const btConcaveShape&>(*b.bullet).processAllTriangles(&triangles, min, max);
    return triangles.found;
}

Vec3 ClosestPoint(const btConvexShape& shape, const Pose& pose, Vec3 point) {
    if (shape.getShapeType() == BOX_SHAPE_PROXYTYPE) {
        const Vec3 half = FromBullet(static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin());
        return pose * glm::clamp(pose.Inverted() * point, -half, half);
    }
    const btSphereShape dot(0);
    btGjkEpaSolver2::sResults result{};
    const bool apart =
        btGjkEpaSolver2::Distance(&shape, ToBullet(pose), &dot, ToBullet(Pose{point}), btVector3(1, 0, 0), result);
    // The witness lies on the shape without its margin, hence the step outwards. A point found
    // inside is returned unchanged, which `CastAtAnything` relies on.
    return apart ? MoveTowards(FromBullet(result.witnesses[0]), point, shape.getMargin()) : point;
}

}  // namespace Engine::Simulation
