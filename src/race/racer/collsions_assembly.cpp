// How a new part arrives on the vehicle.

#include "frame/tag_manager.h"
#include "race/racer/collsions.h"

namespace {

constexpr float kAssemblySeconds = 0.3f;

}  // namespace

void Collsions::HidePart(Object& part) {
    part.Hide();
    std::erase(partsOnTheirWay, &part);
}

void Collsions::assemble(Object& part) {
    RegisterSounds(part);
    if (!assembling || part.IsActiveSelf()) return part.Show();

    partsOnTheirWay.emplace_back(part);
    const int type = TagManager::GetIntAssembleType();
    if (type != 2) Start(assembleDOne(part, FlyIn(part)));
    if (type == 1 || type == 2) Start(assembleDOne(part, Scatter(part, type == 2 ? 0.5f : kAssemblySeconds)));
}

Object& Collsions::FlyIn(Object& part) {
    Object& copy = part.Clone(part.Parent());
    copy.Show();
    const float side = Random::Range(0, 2) == 1 ? 3 : -2;
    for (Object* piece : copy.Subtree()) {
        const Vec3 place = piece->LocalPosition();
        piece->SetLocalPosition(place + Vec3(side, Random::Range(1.0f, 1.5f), -1));
        Tweens::MoveLocal(piece, place, 0.35f);
    }
    return copy;
}

Object& Collsions::Scatter(Object& part, float seconds) {
    Object& scatter = Spawn(DestroyedPartAssmbly, part.Parent());
    scatter.SetPosition(part.Position());
    for (Object* piece : scatter.Children()) {
        piece->SetLocalPosition(
            {Random::Range(-200.0f, 200.0f), Random::Range(20.0f, 50.0f), Random::Range(150.0f, 250.0f)});
        Tweens::MoveLocal(piece, kZero, seconds);
    }
    return scatter;
}

Routine Collsions::assembleDOne(Ref<Object> part, Ref<Object> standIn) {
    co_await Seconds(kAssemblySeconds);
    if (std::erase(partsOnTheirWay, part.Get()) > 0) part->Show();
    standIn->Destroy();
}

void Collsions::RegisterSounds(Object& part) {
    for (AudioSource* source : part.AllInChildren<AudioSource>()) {
        // The bot is seen but not heard.
        if (!player->IsHuman()) source->SetEnabled(false);
        // A part assembled again must not list its sounds twice.
        if (std::ranges::count(vehicleAudios, source, &Ref<AudioSource>::Get) == 0) vehicleAudios.emplace_back(source);
    }
}
