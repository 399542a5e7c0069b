/*
 * Keeps physics' own copy of a collider in step with its object, and passes on only what has
 * changed. `Refresh` asks `Unchanged` first, then finds the body, rebuilds the shape if need be
 * and works out pose and bounds. What has moved goes on through `File`: triggers straight into
 * their tree, solids by way of the space's waiting list and `FileNow`. `Refresh` also raises flags
 * that `SyncFixture` takes down when it updates the actor of a solid without a body, and
 * `SyncMirrors` then follows that actor.
 */
#include "engine/physics/simulation/volume.h"

#include "engine/physics/simulation/space.h"

namespace Engine::Simulation {
namespace {

constexpr float kRoundingError = 1e-3f;
constexpr float kLeafSlack = 0.2f;  ///< A collider may move this far before its tree needs to know.

// The tolerance grows with the scale: beside a `b` of length 2, a difference of up to 0.002 counts
// as none.
bool SameScale(Vec3 a, Vec3 b) {
    return glm::distance(a, b) <= kRoundingError * glm::length(b);
}

// A quaternion and its negative are the same rotation, so the smaller of difference and sum tells
// how far the two are apart.
bool SamePose(const Pose& a, const Pose& b) {
    const float turn = std::min(glm::length(a.rotation - b.rotation), glm::length(a.rotation + b.rotation));
    return glm::distance(a.position, b.position) < kRoundingError && turn < kRoundingError;
}

btDbvtVolume ToBox(const Bounds& bounds) {
    return btDbvtVolume::FromMM(ToBullet(bounds.min), ToBullet(bounds.max));
}

struct Collector : btDbvt::ICollide {
    explicit Collector(std::vector<Volume*>& found) : found(found) {}
    using ICollide::Process;
    void Process(const btDbvtNode* leaf) override { found.push_back(static_cast<Volume*>(leaf->data)); }

    std::vector<Volume*>& found;
};

}  // namespace

// Not a pure question: it may take up a new pose revision or the renderer's new mesh. In the
// latter case `edited` is the only trace left, since `FollowMesh` finds nothing new when `Refresh`
// asks again.
bool Volume::Unchanged() {
    if (layer != object->layer) return false;
    if (poseRevision != object->PoseRevision()) {
        // A body drawn between steps is shown again where the last step left it before the next: what it carries
        // has not moved for physics unless it has moved within the body.
        if (!besideBody || !mover || !mover->ShowsLastStep() || localRevision != object->LocalRevision() ||
            wayUpChecked != Object::ParentChanges()) {
            return false;
        }
        poseRevision = object->PoseRevision();
    }
    if (!followsMesh) return true;
    // A collider's own mesh is replaced only through a setting, which marks the volume edited.
    if (meshGiven) return !mesh || mesh->Revision() == meshRevision;
    // Catching up with the renderer's mesh is itself a change.
    return !(edited = FollowMesh(nullptr));
}

void Volume::Refresh(std::vector<Volume*>* toFile) {
    if (!object) object = &collider.Self();
    if (!edited && Unchanged()) return;
    const Object& object = *this->object;
    const ColliderForm& form = collider.Form();
    followsMesh = form.shape == ColliderShape::Mesh;
    meshGiven = static_cast<bool>(form.mesh);
    // `FollowMesh` has to stand before the layer test. The other way round, a change of layer
    // would cut the condition short and `Reshape` would work from the old mesh.
    if ((followsMesh && FollowMesh(form.mesh)) || layer != object.layer) edited = true;
    if (!edited && poseRevision == object.PoseRevision()) return;
    poseRevision = object.PoseRevision();
    localRevision = object.LocalRevision();

    Body* body = OwnBody(edited);
    Mover* owner = body && id != 0 ? &Mover::Of(*body) : nullptr;
    besideBody = owner && wayUp.size() <= 2 && owner->ShowsCurrent();
    const Vec3 scale = object.WorldScale();
    // The exchange comes first so that it always runs; behind another true condition `edited`
    // would stay set and the next call would rebuild everything again.
    const bool changed = std::exchange(edited, false) || owner != mover || !SameScale(scale, shapeScale);
    // Read before `Reshape` and the new trigger setting, so that a body also hears of a solid that
    // has just stopped being one.
    const bool wasSolid = IsSolid();
    if (changed) {
        Reshape(form.convex || (body && !body->IsKinematic()), scale);
        trigger = collider.IsTrigger();
        layer = object.layer;
        Attach(owner);
    }
    // Drawing between steps moves a body's transform there and back: what ends where it was has not moved.
    const Pose placed = Pose::Of(object) * Pose{shape ? shape->offset : kZero};
    const bool moved = changed || placed != pose;
    pose = placed;
    if (moved) bounds = shape ? shape->BoundsAt(pose) : Bounds{pose.position, pose.position};

    // Measured within the body, so a collider that is merely carried along does not mark its body
    // as reshaped. `mover` equals `owner` by now, so `body` is set whenever `mover` is.
    const Pose inBody = mover ? Pose::Of(body->Self()).Inverted() * pose : Pose{};
    if (changed || !SamePose(inBody, poseInBody)) {
        poseInBody = inBody;
        if (mover && (wasSolid || IsSolid())) mover->reshaped = true;
    }
    if (!moved) return;
    fixtureChanged |= changed;
    fixtureMoved = stirred = true;
    if (toFile) {
        toFile->push_back(this);
    } else {
        File();
    }
}

Body* Volume::OwnBody(bool recheck) {
    // A body that joins or leaves marks the colliders below it as edited, so unless the way up has changed since,
    // the nearest body is the one found then. Finding it anew looks at every component on the way.
    const Object* const start = &collider.Self();
    if (!recheck && !wayUp.empty()) {
        if (wayUpChecked == Object::ParentChanges()) return ownBody;
        // Compares the recorded way with the present parents. Without a body the way ran to the
        // top, so it holds only if nothing has been put above its last object; with one, changes
        // above the body do not matter.
        const Object* step = start;
        auto expected = wayUp.begin();
        for (; expected != wayUp.end() && step == expected->Get(); ++expected) step = step->Parent();
        if (expected == wayUp.end() && (ownBody || !step)) {
            wayUpChecked = Object::ParentChanges();
            return ownBody;
        }
    }
    wayUpChecked = Object::ParentChanges();
    ownBody = NearestBody(start);
    wayUp.clear();
    for (const Object* step = start; step; step = step->Parent()) {
        wayUp.emplace_back(step);
        if (ownBody && step == &ownBody->Self()) break;
    }
    return ownBody;
}

bool Volume::FollowMesh(const MeshPtr& given) {
    if (!given && !renderer) renderer = collider.Self().Get<MeshRenderer>();
    const MeshPtr& wanted = given ? given : renderer ? renderer->mesh : mesh;
    // The same mesh with a new revision counts as a change too, and drops the cooked form made
    // from the old geometry.
    if (wanted == mesh && (!mesh || mesh->Revision() == meshRevision)) return false;
    mesh = wanted;
    meshRevision = mesh ? mesh->Revision() : 0;
    cooked.reset();
    return true;
}

void Volume::Reshape(bool convex, Vec3 scale) {
    shapeScale = scale;
    if (collider.Shape() == ColliderShape::Mesh) {
        if (!mesh || mesh->Geometry().indices.size() < 3) {
            shape.reset();
            return;
        }
        // Cooking is repeated only for a new mesh or the other kind. Only the form that is not
        // convex has a tree, so `convex` being equal to "has a tree" means the wrong kind; a new
        // scale alone reuses what is there.
        if (!cooked || convex == static_cast<bool>(cooked->tree)) cooked = std::make_shared<CookedMesh>(*mesh, convex);
    }
    shape = std::make_shared<Shape>(collider.Form(), scale, cooked);
}

// Marks only the body left behind as reshaped; `Refresh` marks the new one once the pose within it
// is known.
void Volume::Attach(Mover* newMover) {
    if (mover == newMover) return;
    if (mover) {
        std::erase(mover->volumes, this);
        mover->reshaped = true;
    }
    mover = newMover;
    if (mover) mover->volumes.push_back(this);
}

void Volume::File() {
    Space& space = Space::Get();
    if (shape && id != 0 && !trigger) {
        space.Unfiled(*this);
        return;
    }
    // Reached by triggers and by what has no shape or is switched off. One that was a waiting
    // solid must leave that list first.
    if (unfiled) space.Filed(*this);
    if (shape && id != 0) {
        space.triggers.Put(*this);
    } else if (tree) {
        tree->Take(*this);
    }
}

void Volume::FileNow() {
    unfiled = false;
    Space::Get().solids.Put(*this);
}

void Volume::SyncFixture() {
    // Returning early loses no change, as `Refresh` never raises `fixtureChanged` without
    // `fixtureMoved`.
    if (!std::exchange(fixtureMoved, false)) return;
    const bool changed = std::exchange(fixtureChanged, false);
    if (mover || !IsSolid()) {
        fixture.reset();
    } else if (changed || !fixture) {
        if (!fixture) fixture = std::make_unique<Actor>();
        fixture->Enter(Space::Get().world, {AsPart()}, pose, 0);
    } else {
        fixture->Place(pose);
    }
}

void Volume::SyncMirrors(Lanes& lanes, std::uint32_t laneLayers) {
    // For layer 3 this tests the bit worth 8. When mirrors are no longer wanted, `mirrored` lets
    // one more call through to take them away.
    const bool wanted = fixture && (laneLayers & LayerBit(layer));
    if (!wanted && !mirrored) return;
    mirrored = wanted;
    if (fixture) fixture->Mirror(lanes, wanted);
}

void Volume::Withdraw() {
    if (unfiled) Space::Get().Filed(*this);
    Attach(nullptr);
    if (tree) tree->Take(*this);
    fixture.reset();
    // The next `Refresh` then rebuilds shape and body link, even if the object has not moved
    // meanwhile.
    edited = true;
}

void VolumeTree::Put(Volume& volume) {
    // Not const, because Bullet widens the box in place when it has left the one on file. After
    // that, moves within the slack of 0.2 leave the tree alone, so a search finds what is near,
    // not exact hits.
    btDbvtVolume box = ToBox(volume.bounds);
    if (volume.tree == this) {
        tree.update(volume.leaf, box, kLeafSlack);
        return;
    }
    if (volume.tree) volume.tree->Take(volume);
    volume.tree = this;
    volume.leaf = tree.insert(box, &volume);
}

// The volume must be in this very tree, since its leaf is removed from here.
void VolumeTree::Take(Volume& volume) {
    tree.remove(std::exchange(volume.leaf, nullptr));
    volume.tree = nullptr;
}

void VolumeTree::Find(const Bounds& bounds, std::vector<Volume*>& found) const {
    Collector collector(found);
    tree.collideTV(tree.m_root, ToBox(bounds), collector);
}

// Volumes are added in the order the tree is walked, not by distance from `from`.
void VolumeTree::Find(Vec3 from, Vec3 to, std::vector<Volume*>& found) const {
    Collector collector(found);
    btDbvt::rayTest(tree.m_root, ToBullet(from), ToBullet(to), collector);
}

}  // namespace Engine::Simulation
