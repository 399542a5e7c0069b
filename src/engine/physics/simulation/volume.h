#pragma once

#include "engine/physics/simulation/actor.h"
#include "engine/render/mesh_renderer.h"

namespace Engine::Simulation {

class Lanes;
class Mover;
class VolumeTree;

/// A collider as physics last saw it. What a step reads of it to find that nothing has changed comes first, within
/// one cache line: a busy scene has hundreds of colliders that are looked at every step, mostly to no effect.
struct alignas(64) Volume {
    explicit Volume(Collider& collider) : collider(collider) {}

    /// Catches up with the collider and its transform. Costs next to nothing when neither has changed. Given
    /// `toFile`, it goes there when it has moved, to be filed by the main thread, which alone may touch the trees.
    void Refresh(std::vector<Volume*>* toFile = nullptr);
    /// Takes it out of its tree, or files its new bounds there, or has a solid wait to be filed.
    void File();
    /// Puts a solid that has been waiting in its tree.
    void FileNow();
    /// Brings the actor that stands for a solid collider without a body up to date.
    void SyncFixture();
    /// Mirrors that actor into the lanes if their bodies can meet its layer.
    void SyncMirrors(Lanes& lanes, std::uint32_t laneLayers);
    /// Takes it out of its tree, its body and the world.
    void Withdraw();
    bool IsSolid() const { return shape && !trigger; }
    Actor::Part AsPart() const { return {id, collider, shape, poseInBody}; }

private:
    const Object* object = nullptr;  ///< The collider's, once it has been looked at.
    std::uint32_t poseRevision = 0;
    std::uint64_t meshRevision = 0;
    MeshPtr mesh;
    bool followsMesh = false;  ///< A mesh collider, which catches up with its mesh.
    bool meshGiven = false;    ///< The collider names its mesh; else it takes its renderer's.

public:
    bool edited = true;  ///< A setting has changed, or the body that it belongs to may have.
    bool trigger = false;
    bool mirrored = false;
    bool unfiled = false;  ///< Solid, moved, and waiting for a query of its layer before its tree hears of it.
    int layer = 0;
    VolumeId id = 0;  ///< 0 while the collider is off.
    Collider& collider;
    Mover* mover = nullptr;
    /// Its object is its body's, or stands right below it, and it last caught up while the body showed a step's pose.
    bool besideBody = false;
    std::uint32_t localRevision = 0;

private:
    Ref<MeshRenderer> renderer;  ///< Whose mesh it follows, unless it names its own.

public:
    std::shared_ptr<const Shape> shape;  ///< Empty for a mesh collider without triangles.
    Pose pose;
    Bounds bounds;

    bool stirred = false;           ///< It has moved or changed since triggers were last looked at.
    std::optional<Vec3> lastPlace;  ///< Where it was then.

    VolumeTree* tree = nullptr;
    btDbvtNode* leaf = nullptr;

private:
    Body* OwnBody(bool recheck);
    /// Takes up `given`, or else the renderer's mesh, if it has changed.
    bool FollowMesh(const MeshPtr& given);
    void Reshape(bool convex, Vec3 scale);
    void Attach(Mover* newMover);
    bool Unchanged();

    Body* ownBody = nullptr;
    std::vector<Ref<const Object>> wayUp;  ///< From the collider's object to its body's, or to the top.
    std::uint64_t wayUpChecked = 0;        ///< `Object::ParentChanges` when `wayUp` was last found to hold.
    Pose poseInBody;
    Vec3 shapeScale{0};
    std::shared_ptr<const CookedMesh> cooked;
    std::unique_ptr<Actor> fixture;
    bool fixtureMoved = false;
    bool fixtureChanged = false;
};

/// Finds colliders by where they are.
class VolumeTree {
public:
    /// Takes the volume in, from another tree if need be, or notes its new bounds.
    void Put(Volume& volume);
    void Take(Volume& volume);
    bool IsEmpty() const { return tree.empty(); }

    // These add to `found` the volumes near a box, or near the line between two points.
    void Find(const Bounds& bounds, std::vector<Volume*>& found) const;
    void Find(Vec3 from, Vec3 to, std::vector<Volume*>& found) const;

private:
    btDbvt tree;
};

}  // namespace Engine::Simulation
