/*
 * Shows one vehicle at a time on a stand that turns a little every frame. ShowModel removes the
 * last vehicle, spawns and measures the new one, scales the holder to fit it, and lets it drop in
 * with a bounce. One that is not collected also has its lights put out and becomes a dark
 * silhouette.
 */
#include "hub/collection/item_collection_model.h"

#include "engine/audio/audio_source.h"
#include "frame/behaviours/material_glow_vehicle.h"
#include "hub/model_icon.h"
#include "hub/showroom.h"

namespace ItemCollection::Scripts {
namespace {

constexpr float kDegreesPerSecond = 25;
constexpr Vec3 kDropFrom{0, 3, 0};
constexpr float kDropSeconds = 1;
constexpr float kShownLength = 3.8f;
constexpr float kShownHeight = 2.5f;
constexpr float kGreatestEnlargement = 1.5f;
constexpr Color kLockedColor = Color::Hex(0x0c0d1a);

void SwitchLights(Object& model, bool on) {
    if (auto* glow = model.Get<MaterialGlowVehicle>()) glow->SetEnabled(on);
    // The last part is read from the first child's children, so both levels must have something in
    // them.
    if (model.ChildCount() == 0 || model.Child(0).ChildCount() == 0) return;
    Object& lastPart = *model.Child(0).Children().back();
    if (lastPart.name == "Police-Car-Light") lastPart.SetActive(on);
}

void PrepareForShow(Object& model) {
    for (AudioSource* engine : model.AllInChildren<AudioSource>()) engine->SetEnabled(false);
    for (MeshRenderer* part : model.AllInChildren<MeshRenderer>()) part->castsShadows = true;
}

}  // namespace

void TransformHelper::ResetTransform(Object& object) {
    object.SetLocalPosition(kZero);
    object.SetLocalRotation(kNoRotation);
    object.SetLocalScale(kOne);
}

void ItemCollectionModel::Bind(Binder& settings) {
    settings.Link("modelHolderRoot", modelHolderRoot);
    settings.Link("vehicleHolder", vehicleHolder);
    settings.Link("holder", holder);
}

void ItemCollectionModel::OnFirstFrame() {
    PlaceStand(*modelHolderRoot);
}

void ItemCollectionModel::OnFrame() {
    // Scaled by the frame's time, so a full turn takes 360 / 25 = 14.4 seconds at any frame rate.
    vehicleHolder->Rotate({0, kDegreesPerSecond * Time::Delta(), 0});
}

void ItemCollectionModel::ShowModel(const std::optional<std::string>& model, bool collected) {
    if (currentGameObjet) currentGameObjet->Destroy();
    // Cleared before the early return, so that a vehicle without a model leaves the stand empty.
    currentGameObjet = nullptr;
    if (!model) return;

    Object& vehicle = Spawn(*model, nullptr, PrepareForShow);
    currentGameObjet = vehicle;
    // Measured before the stand turns it, so that a cycle fills the stand nearly as a car does.
    const Vec3 size = WorldBoundsOf(vehicle).Size();
    // The tightest limit wins. A car 4 long and 1.25 high gets min(0.95, 2, 1.5) = 0.95, while a
    // cycle 2 long and 1.25 high gets min(1.9, 2, 1.5) = 1.5.
    holder->SetLocalScale(Vec3(std::min({kShownLength / size.z, kShownHeight / size.y, kGreatestEnlargement})));
    vehicle.SetParent(holder.Get(), false);
    TransformHelper::ResetTransform(vehicle);
    // Set after the reset, which would otherwise put the vehicle straight on the stand.
    vehicle.SetLocalPosition(kDropFrom);
    Tweens::MoveLocal(vehicle, kZero, kDropSeconds).Ease(Ease::OutBounce);

    SwitchLights(vehicle, collected);
    if (!collected) MakeSilhouette(vehicle, kLockedColor);
}

}  // namespace ItemCollection::Scripts
