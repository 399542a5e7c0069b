/*
 * Dresses a jointed body through a single material, which Bind hands to every limb.
 */
#include "race/racer/rider_skin.h"

void RiderSkin::Wear(int id) {
    SetTexture(LoadTexture("Market/t" + std::to_string(id)));
}

void RiderSkin::SetVisible(bool visible) {
    for (const auto& limb : limbs) limb->SetEnabled(visible);
}

void RiderSkin::Bind(Binder& settings) {
    settings.Value("texture", material->texture);
    for (Object* joint : Self().Subtree()) {
        if (joint->tag != "Limb") continue;
        // The limbs share the pointer, so a later SetTexture shows on all of them.
        limbs.emplace_back(joint->GetOrAdd<MeshRenderer>())->material = material;
    }
}
