/*
 * Turns a ray hit into a brush sweep in the paintable's own space. The last touch is remembered
 * there too, so a stroke stays joined up while the object moves or turns.
 */
#include "engine/paint/decal_painter.h"

#include <cmath>

#include "engine/core/binder.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/paint/paintable_texture.h"
#include "engine/physics/physics.h"

namespace Engine {

void DecalPainter::Bind(Binder& settings) {
    settings.Value("radius", radius);
    settings.Value("hardness", hardness);
    settings.Value("strength", strength);
    settings.Value("look", look);
}

void DecalPainter::Stroke(const Ray& ray, const RayHit& hit) {
    PaintableTexture* target =
        hit.collider->Shape() == ColliderShape::Mesh ? hit.collider->Self().GetInParent<PaintableTexture>() : nullptr;
    if (!target) {
        Lift();
        return;
    }
    const Object& surface = target->Self();
    const Quat toLocal = Inverse(surface.Rotation());
    const Vec3 point = surface.InverseTransformPoint(hit.point);
    // Moving to another paintable starts a new sweep, as the old point belongs to a different
    // space.
    const bool continues = last && last->target.Get() == target;
    const Vec3 from = continues ? last->point : point;
    last = Touch{*target, point};

    const TexturePtr source = blendTexture ? blendTexture : (target->HasLook(look) ? target->Look(look) : nullptr);
    if (!source) return;
    const Vec3 scale = surface.WorldScale();
    // Makes strength independent of frame rate: 0.35 over a frame of 1/30 second gives 1 - 0.65² =
    // 0.5775, the same as two passes at 60.
    const float frames = Time::Delta() * 60;
    target->Paint({.from = from,
                   .to = point,
                   .radius = radius / std::max(scale.x, std::max(scale.y, scale.z)),
                   .hardness = hardness,
                   .strength = 1 - std::pow(1 - strength, std::max(frames, 0.f)),
                   .facing = toLocal * -ray.direction},
                  source->Pixels());
}

}  // namespace Engine
