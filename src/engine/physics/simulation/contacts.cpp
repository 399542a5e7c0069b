/*
 * Turns Bullet's manifolds and the overlaps of triggers into enter, stay and exit calls. Two maps,
 * keyed by pairs of collider ids, last from step to step. A search first presumes that pairs have
 * ended, then marks those it finds again as staying and adds new ones as entering. `Tell` reports
 * the outcome and drops the ended pairs. Both searches belong before `Tell`, since the components
 * it calls may change the scene.
 */
#include "engine/physics/simulation/contacts.h"

#include "engine/physics/simulation/overlap.h"
#include "engine/physics/simulation/space.h"

namespace Engine::Simulation {
namespace {

constexpr float kTouching = 0.01f;
constexpr float kLongestSweep = 5;  ///< A longer move is a jump to another place, and crosses nothing.

// How far a volume came since its place was last noted, or zero if none was. A move of 4 is swept,
// one of 6 is not.
Vec3 TravelOf(const Volume& volume) {
    const Vec3 travel = volume.pose.position - volume.lastPlace.value_or(volume.pose.position);
    return glm::length(travel) > kLongestSweep ? kZero : travel;
}

/// A contact is told to the collider's object and to its body's.
void Notify(Collider& collider, const std::function<void(Component&)>& call) {
    const Body* body = collider.AttachedBody();
    collider.Self().Notify(call);
    // Without the second test, an object that holds both body and collider would hear of the
    // contact twice.
    if (body && &body->Self() != &collider.Self()) body->Self().Notify(call);
}

}  // namespace

void Contacts::FindCollisions(std::span<btDispatcher* const> dispatchers) {
    for (auto& [key, touch] : collisions) touch.phase = Phase::Exit;
    for (btDispatcher* dispatcher : dispatchers) {
        for (int i = 0; i < dispatcher->getNumManifolds(); ++i) AddManifold(*dispatcher->getManifoldByIndexInternal(i));
    }
}

// Bullet keeps one manifold for two actors, yet either may be made of several colliders. Points
// are therefore sorted to pairs of parts one by one.
void Contacts::AddManifold(const btPersistentManifold& manifold) {
    const Actor& a = Actor::Of(*manifold.getBody0());
    const Actor& b = Actor::Of(*manifold.getBody1());
    float deepest = kTouching;
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        const btManifoldPoint& point = manifold.getContactPoint(i);
        const VolumeId idA = a.PartAt(FromBullet(point.m_localPointA)).id;
        const VolumeId idB = b.PartAt(FromBullet(point.m_localPointB)).id;
        const Key key = std::minmax(idA, idB);
        // A pair from an earlier step stays as long as it has any point in a manifold, even one
        // with a small gap, while a new pair must come within `kTouching` or have received an
        // impulse. This keeps a trembling contact from entering and leaving over and over. Pairs
        // that entered in this step pass on, to collect further points.
        if (const auto known = collisions.find(key); known != collisions.end() && known->second.phase != Phase::Enter) {
            known->second.phase = Phase::Stay;
        } else if (point.getDistance() <= kTouching || point.getAppliedImpulse() > 0) {
            // Touches are stored as the lower id sees them. If `a` has id 7 and `b` has id 3, the
            // sign turns both the velocity and Bullet's normal, which points from `b` to `a`.
            const float side = idA < idB ? 1.0f : -1.0f;
            Touch& touch = collisions[key];
            // By now the solver has changed the bodies' velocities, so those noted before the step
            // are used.
            touch.relativeVelocity = (b.approach - a.approach) * side;
            // A deeper point goes to the front: gaps of -0.02, -0.05 and -0.03 are stored as
            // -0.05, -0.02, -0.03.
            touch.points.insert(point.getDistance() < deepest ? touch.points.begin() : touch.points.end(),
                                {FromBullet(point.getPositionWorldOnB()), FromBullet(point.m_normalWorldOnB) * side});
            deepest = std::min(deepest, point.getDistance());
        }
    }
}

void Contacts::FindTriggers(const std::vector<Volume*>& volumes) {
    // A pair of which neither has stirred is as it was.
    for (auto& [key, touch] : overlaps) {
        const Volume* a = Space::Get().Find(key.first);
        const Volume* b = Space::Get().Find(key.second);
        // A pair that was only crossed in passing is not overlapping, so it ends in the next step
        // even if neither moves again. A pair with a missing collider ends too.
        touch.phase = a && b && !a->stirred && !b->stirred && !touch.inPassing ? Phase::Stay : Phase::Exit;
    }
    if (!Space::Get().triggers.IsEmpty()) {
        for (Volume* volume : volumes) {
            if (volume->stirred && volume->shape) FindTriggersOf(*volume);
        }
    }
    // A loop of its own, because `TravelOf` must still find the old `lastPlace` of both partners
    // while pairs are being tested.
    for (Volume* volume : volumes) {
        if (std::exchange(volume->stirred, false)) volume->lastPlace = volume->pose.position;
    }
}

void Contacts::FindTriggersOf(Volume& volume) {
    Space& space = Space::Get();
    const Vec3 travel = TravelOf(volume);
    Bounds reach = volume.bounds;
    // Stretches the box back over the way it came, so a trigger that was passed within the step is
    // still found.
    reach.Include({volume.bounds.min - travel, volume.bounds.max - travel});
    nearby.clear();
    space.triggers.Find(reach, nearby);
    // A solid looks for triggers alone; a trigger looks for solids as well, once those of the
    // layers it meets are filed.
    if (volume.trigger) {
        space.FileSolids(space.Meets(volume.layer));
        space.solids.Find(reach, nearby);
    }

    for (const Volume* other : nearby) {
        // This also leaves out pairs that have no body at all.
        if (other->mover == volume.mover || !space.LayersMeet(volume.layer, other->layer)) continue;
        const Key key = std::minmax(volume.id, other->id);
        const auto known = overlaps.find(key);
        // If both partners stirred, the pair comes up twice; the second time it is already
        // settled.
        if (known != overlaps.end() && known->second.phase != Phase::Exit) continue;
        const auto touches = [&](Vec3 way) {
            return Overlap(*volume.shape, volume.pose, *other->shape, other->pose, way);
        };
        // For a known pair the present place alone counts. The assignment also clears `inPassing`.
        if (known != overlaps.end()) {
            if (touches(kZero)) known->second = {Phase::Stay};
        } else if (touches(travel - TravelOf(*other))) {
            // New pairs are tested along the travel relative to each other, so two that moved 3
            // the same way count as not having moved. A pair that touched on the way but is apart
            // now enters here and exits in the next step.
            overlaps[key].inPassing = !touches(kZero);
        }
    }
}

void Contacts::Tell() {
    Tell(overlaps, &TellTrigger);
    Tell(collisions, &TellCollision);
}

void Contacts::Tell(Touches& touches, decltype(&TellTrigger) tell) {
    for (const auto& [key, touch] : touches) {
        // Solid pairs have no stay call; the entry is kept so that the exit can be told.
        if (touch.phase == Phase::Stay && tell == &TellCollision) continue;
        // An earlier callback may have switched either off or destroyed it: what is used up counts no second time.
        const Volume* a = Space::Get().Find(key.first);
        const Volume* b = Space::Get().Find(key.second);
        // Pairs skipped here get no call, not even an exit.
        if (!a || !b || a->collider.Self().IsBeingDestroyed() || b->collider.Self().IsBeingDestroyed()) continue;
        tell(a->collider, b->collider, touch, true);
        tell(b->collider, a->collider, touch, false);
    }
    // Entries that entered or stayed remain, as the starting point of the next step.
    std::erase_if(touches, [](const auto& entry) { return entry.second.phase == Phase::Exit; });
}

void Contacts::TellTrigger(Collider& own, Collider& other, const Touch& touch, bool /*first*/) {
    const auto hook = touch.phase == Phase::Enter  ? &Component::OnTriggerEnter
                      : touch.phase == Phase::Stay ? &Component::OnTriggerStay
                                                   : &Component::OnTriggerExit;
    Notify(own, [&](Component& component) { (component.*hook)(other); });
}

void Contacts::TellCollision(Collider& own, Collider& other, const Touch& touch, bool first) {
    Collision collision{own, other};
    if (touch.phase == Phase::Exit) {
        Notify(own, [&](Component& component) { component.OnCollisionExit(collision); });
        return;
    }
    // The second collider gets velocity and normals reversed, so each is told of normals that
    // point towards itself.
    const float side = first ? 1.0f : -1.0f;
    collision.relativeVelocity = touch.relativeVelocity * side;
    for (const ContactPoint& contact : touch.points)
        collision.contacts.push_back({contact.point, contact.normal * side});
    Notify(own, [&](Component& component) { component.OnCollisionEnter(collision); });
}

}  // namespace Engine::Simulation
