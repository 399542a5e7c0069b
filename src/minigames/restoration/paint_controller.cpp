/*
 * Turns the held pointer into tool work on the car. OnFrame casts one ray and sorts its nearest
 * hit by collider shape: a mesh is the car, a sphere is a blob of foam, and any other shape is
 * left alone. `choice` decides the effect, the sound and what happens to foam, while Paint follows
 * whichever tool objects are active, so the two must agree. Blobs go from LayFoam, which spawns
 * them under `foamParent`, to TouchFoam, which rinses them away.
 */
#include "minigames/restoration/paint_controller.h"

#include "engine/effects/particle_system.h"
#include "engine/input/input.h"
#include "engine/paint/decal_painter.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/interface.h"
#include "minigames/restoration/sound_manager_diy_restore.h"

namespace DIYCar {
void PaintController::Bind(Binder& settings) {
    settings.Link("foamer", foamer);
    settings.Link("washer", washer);
    settings.Link("denter", denter);
    settings.Link("painter", painter);
    settings.Link("paintIconObj", paintIconObj);
    settings.Link("particleObj", particleObj);
    settings.Link("foamIcon", foamIcon);
    settings.Link("waterIcon", waterIcon);
    settings.Link("dentIcon", dentIcon);
    settings.Link("paintIcon", paintIcon);
    settings.Link("foamParticle", foamParticle);
    settings.Link("waterParticle", waterParticle);
    settings.Link("dentParticle", dentParticle);
    settings.Link("smokeParticle", smokeParticle);
    settings.Link("sprayGun", sprayGun);
    settings.Required("foamObj", foamObj);
    settings.Link("foamParent", foamParent);
}

void PaintController::OnFrame() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const Vec2 pointer = Input::PointerPosition();
    const Ray ray = camera->ScreenPointToRay(pointer);
    // The finger's one ray, nearest first, for the tool, its effect, the foam and the paint alike; over the interface
    // it meets nothing.
    const std::vector<RayHit> hits = IsPointerOverUi() ? std::vector<RayHit>{} : Physics::RaycastAll(ray);
    // Points into `hits`, so the vector has to outlive every use of it below.
    const RayHit* hit = hits.empty() ? nullptr : &hits.front();
    bool painted = false;
    if (!hit) {
        particleObj->Hide();
        SoundManagerDiyRestore::StopToolSound();
    } else if (hit->collider->Shape() == ColliderShape::Mesh) {
        // The screen point at the hit's depth, back in the world: the point under the finger on the car.
        const float depth = camera->WorldToScreenPoint(hit->point).z;
        const Vec3 point = camera->ScreenToWorldPoint(Vec3(pointer, depth));
        // The ray is cast whether or not the finger is down, so a pointer that merely hovers over
        // the car ends the contact here.
        if (!Input::PointerHeld() || touchBreak) {
            LeaveCar();
        } else {
            TouchCar(point, *camera);
            painted = Paint(ray, *hit);
        }
    } else if (hit->collider->Shape() == ColliderShape::Sphere && Input::PointerHeld()) {
        TouchFoam(hit->collider->Self());
        // The water washes the car through the blob that it rinses, but not through a thicker layer of foam.
        if (choice == choices::WATER && !touchBreak && hits.size() > 1) painted = Paint(ray, hits[1]);
    }
    // Runs on every frame that paints nothing, not just on the frame of the release, so the
    // painters are lifted repeatedly while idle.
    if (!painted) LiftTools();
    // In this class only TouchCar and LeaveCar change `touched`. The icon therefore keeps
    // following a finger that slides off the car or onto foam.
    if (touched) paintIconObj->SetPosition(Vec3(pointer, 0));
}

bool PaintController::Paint(const Ray& ray, const RayHit& hit) const {
    // Needed for the call that passes `hits[1]`: behind a rinsed blob there may be another blob
    // instead of the car.
    if (hit.collider->Shape() != ColliderShape::Mesh) return false;
    for (const Ref<Object>& tool : {foamer, washer, denter, painter}) {
        auto* decal = tool->Get<DecalPainter>();
        // A hit on the car counts as painted even when no active tool carries a painter, since the
        // result below does not depend on this test.
        if (decal && tool->IsActive()) decal->Stroke(ray, hit);
    }
    return true;
}

// Lifts all four painters, active or not, so a tool that was hidden in the middle of a stroke is
// lifted too.
void PaintController::LiftTools() const {
    for (const Ref<Object>& tool : {foamer, washer, denter, painter}) {
        if (auto* decal = tool->Get<DecalPainter>()) decal->Lift();
    }
}

void PaintController::LeaveCar() {
    touched = false;
    particleObj->Hide();
    SoundManagerDiyRestore::StopToolSound();
}

void PaintController::TouchCar(Vec3 point, const Camera& camera) {
    touched = true;
    particleObj->Show();
    particleObj->SetPosition(point);
    switch (choice) {
        case choices::FOAM:
            LayFoam(point, camera);
            break;
        case choices::WATER:
            // Asked for on every held frame; the player ignores the request while its source is
            // still busy. Foam differs, as it sounds only when a blob is laid.
            SoundManagerDiyRestore::PlayToolSound(&SoundManagerDiyRestore::washSfx);
            break;
        case choices::DENT:
            SoundManagerDiyRestore::PlayToolSound(&SoundManagerDiyRestore::dentSfx);
            break;
        case choices::PAINT:
            SoundManagerDiyRestore::PlayToolSound(&SoundManagerDiyRestore::paintSfx);
            break;
        case choices::None:
            break;
    }
}

void PaintController::LayFoam(Vec3 point, const Camera& camera) {
    // The distance is measured from the last blob: a finger 0.1 units away lays nothing, one 0.2
    // away lays the next. Before the first blob it is measured from the origin, where
    // `lastPositionFoam` starts.
    if (glm::distance(point, lastPositionFoam) <= kFoamSpacing || !foamactive) return;
    Vec3 at = point;
    // The lift is along z alone. With the camera at z = -5 and the point at z = 1, the blob sits
    // at 0.95, on the camera's side.
    at.z += camera.Self().Position().z < point.z ? -kFoamLift : kFoamLift;
    Object& blob = Spawn(foamObj, foamParent);
    blob.SetPosition(at);
    blob.SetEuler(Vec3(Random::Range(0.f, 360.f), Random::Range(0.f, 360.f), Random::Range(0.f, 360.f)));
    // Keeps the point before its lift, so the next spacing test compares two points on the car.
    lastPositionFoam = point;
    Tweens::Scale(blob, blob.LocalScale() * Random::Range(4.5f, 5.5f), 0.3f);
    SoundManagerDiyRestore::PlayToolSound(&SoundManagerDiyRestore::foamSfx);
}

void PaintController::TouchFoam(Object& blob) {
    switch (choice) {
        case choices::WATER:
            // With its collider off the blob no longer meets the ray. Otherwise each held frame
            // would start another shrink and another timed destruction.
            if (auto* collider = blob.Get<Collider>()) collider->SetEnabled(false);
            Tweens::Scale(blob, blob.LocalScale() * 0.01f, 0.7f);
            // The extra 0.05 seconds let the shrink of 0.7 finish before the blob goes.
            blob.Destroy(0.75f);
            break;
        case choices::FOAM:
            break;
        case choices::DENT:
        case choices::PAINT:
            LogInfo("CANAPLE");
            break;
        case choices::None:
            LogInfo("NOTHING");
            break;
    }
}

// Finds the blobs as children of `foamParent`, so it reaches only those spawned under it.
void PaintController::activateMeshFoams() const {
    if (!foamParent) return;
    for (int i = 0; i < foamParent->ChildCount(); ++i) {
        if (auto* collider = foamParent->Child(i).Get<Collider>()) collider->SetEnabled(true);
    }
}

void PaintController::setSprayColor(Color color) {
    // The stored colour, the gun's image and the smoke change together; the smoke's colour list is
    // replaced by this single entry.
    sprayColor = color;
    sprayGun->color = color;
    if (auto* smoke = smokeParticle->Get<ParticleSystem>()) smoke->settings.colors = {color};
}

}  // namespace DIYCar
