/*
 * Sends each touch by its tag to one handler, and provides the steps those handlers share:
 * changing the part count, crashing through stages, feedback for the human racer, and flying
 * debris. The count lives on the `Player`. `GainPart` and `LoseStage` only change the number, so
 * their caller must run `UpgradeSystem` afterwards; `Crash` runs it itself.
 */
#include "race/racer/collsions.h"

#include <map>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/text/world_text.h"
#include "frame/tag_manager.h"
#include "hub/ui_manager.h"
#include "race/gm.h"

namespace {

constexpr float kDebrisSeconds = 1;
constexpr float kPopUpSeconds = 0.3f;
constexpr int kFirstBikeCount = 13;  // From here a lost part is big enough to be seen flying off.

/// A push of whole numbers, each from `low` up to but not including `high`.
Vec3 RandomPush(IVec3 low, IVec3 high) {
    return {Random::Range(low.x, high.x), Random::Range(low.y, high.y), Random::Range(low.z, high.z)};
}

void Discard(Object& debris) {
    // The debris stays for another second, so its sounds are switched off at once.
    for (AudioSource* source : debris.AllInChildren<AudioSource>()) source->SetEnabled(false);
    debris.Destroy(kDebrisSeconds);
}

}  // namespace

void Collsions::Bind(Binder& settings) {
    settings.Required("ContainerText", ContainerText);
    settings.Required("ContainerTextMinus", ContainerTextMinus);
    settings.Required("DestroyedPart", DestroyedPart);
    settings.Required("DestroyedPartAssmbly", DestroyedPartAssmbly);
    settings.Value("ease", ease);
    settings.Link("Shadow", Shadow);
    settings.Link("PoofFX", PoofFX);
    settings.Link("dance", dance);
    settings.Link("canvas", canvas);
    settings.Link("Pos1", Pos1);
    settings.Link("Pos2", Pos2);
    settings.Link("Pos3", Pos3);
    settings.Link("Pos4", Pos4);
    settings.Link("fade", fade);
    settings.OptionalLink("CamerFinalRot", CamerFinalRot);
    settings.OptionalLink("s", s);
}

void Collsions::OnCreate() {
    // Both are looked up among the parents, so this component has to sit beneath the racer's
    // `Player` and `RacePathFollower`.
    player = Self().GetInParent<Player>();
    p = Self().GetInParent<RacePathFollower>();
    audioData = Self().Require<AudioSource>();
}

void Collsions::OnTriggerEnter(Collider& other) {
    // Built once and shared by all racers. Several tags may share a handler, as "Chorki" and
    // "Wall" do.
    static const std::map<std::string, void (Collsions::*)(Collider&), std::less<>> handlers = {
        {"Collectable", &Collsions::HitPart},
        {"Cash", &Collsions::HitCoin},
        {"PlusWall", &Collsions::HitPlusWall},
        {"MinusWall", &Collsions::HitMinusWall},
        {"Spike", &Collsions::HitSpike},
        {"Chorki", &Collsions::HitObstacle},
        {"Wall", &Collsions::HitObstacle},
        {"Gate", &Collsions::HitGate},
        {"Brick", &Collsions::HitBrick},
        {"Spring", &Collsions::HitSpring},
        {"Fly", &Collsions::HitCone},
        {"Ball", &Collsions::HitBall},
        {"Dumble", &Collsions::HitBall},
        {"SliderStart", &Collsions::HitSliderStart},
        {"SliderEnd", &Collsions::HitSliderEnd},
        {"Finish", &Collsions::HitFinish},
        {"Blast", &Collsions::HitBlast},
        {"EndTiles", &Collsions::HitTile},
        {"GameOver", &Collsions::HitGameOver},
        {"Obs", &Collsions::HitChaseObstacle},
        {"Bot", &Collsions::HitChasedCar},
    };
    // A lost race stays lost, whatever the racer still touches.
    if (GM::Instance().EndGame || Reached) return;
    // A tag without an entry is ignored.
    if (const auto handler = handlers.find(other.Self().tag); handler != handlers.end())
        (this->*handler->second)(other);
}

void Collsions::GainPart() {
    if (player->CollectableCap >= player->Collectable) ++player->Collectable;
}

// A count of 9 goes to 7 and then 6, while 8 goes straight to 6. Nothing stops at zero here;
// failing the racer is left to the stage step.
void Collsions::LoseStage() {
    player->Collectable -= 2;
    DropHalfPart();
}

bool Collsions::DropHalfPart() {
    // Two parts make a stage, so an odd count holds a half part. Comparing with 0 also works below
    // zero, where the remainder of an odd count is -1.
    if (player->Collectable % 2 == 0) return false;
    --player->Collectable;
    return true;
}

// One stage from 9: the count drops to 7, the stage step runs, the half part goes, and the rung
// for 6 is shown if there is one. From 8 the count drops to 6 and the stage step alone is enough.
void Collsions::Crash(int stages) {
    for (int stage = 0; stage < stages; ++stage) {
        player->Collectable -= 2;
        UpgradeSystem();
        // The step above had no rung, and without this the part that was lost would stay on the vehicle, and the
        // racer would keep the pace of a vehicle that it no longer has.
        if (!DropHalfPart()) continue;
        if (const Rung* rung = FindRung(player->Collectable)) ShowRung(*rung);
    }
}

void Collsions::AddCoin(int count) {
    score += count;
    UIManager::Instance().CashCount->SetText(score);
}

void Collsions::Feel(Haptic haptic) const {
    if (player->IsHuman()) Vorlan::HapticController::PlayHaptic(haptic);
}

void Collsions::Hear(Clip clip) const {
    if (player->IsHuman()) SoundManager::Play(clip);
}

void Collsions::PlusPop(int value) {
    const int setting = TagManager::GetPopUpTextShowConfig();
    // Setting 1 shows gains only and 2 shows gains and losses; any other value shows neither.
    if (!player->IsHuman() || (setting != 1 && setting != 2)) return;
    const float r1 = Random::Range(1.0f, 5.0f);
    const float r2 = Random::Range(1.0f, 4.5f);
    // Pop-ups alternate between two anchors, drifting to +x from the first and to -x from the
    // second, so that quick gains do not cover each other.
    k == 0 ? Pop(ContainerText, *Pos1, value, {r2, r1}) : Pop(ContainerText, *Pos2, value, {-r1, r2});
    k = 1 - k;
}

void Collsions::MinusPop(int value) {
    // Losses need setting 2, and keep their own turn in `l`, apart from the gains.
    if (!player->IsHuman() || TagManager::GetPopUpTextShowConfig() != 2) return;
    const float r1 = Random::Range(0.5f, 5.0f);
    const float r2 = Random::Range(0.1f, 4.5f);
    l == 0 ? Pop(ContainerTextMinus, *Pos3, value, {r2, r1}) : Pop(ContainerTextMinus, *Pos4, value, {-r1, r2});
    l = 1 - l;
}

void Collsions::Pop(const std::string& popUp, const Object& anchor, int value, Vec2 offset) {
    CollectableIncrease = value;
    Object& pop = Spawn(popUp, canvas);
    pop.SetLocalPosition(anchor.LocalPosition() + Vec3(offset, 0));
    pop.SetRotation(anchor.Rotation());
    // The pop-up template must carry its `WorldText` on its second child.
    pop.Child(1).Require<WorldText>().SetText(value);
    pop.Destroy(kPopUpSeconds);
}

void Collsions::LastPartwiseDestroy() {
    // Until a vehicle part has been attached there is nothing to break.
    if (!lastPartAttachment) return;
    const Vec3 position = lastPartAttachment->Position();

    // From 13 parts on, a copy of the lost part flies off as well, unless a rider is on it. A
    // clone is thrown, so the attachment itself stays in place.
    if (player->Collectable >= kFirstBikeCount && !lastPartAttachment->GetInChildren<RiderSkin>()) {
        Object& copy = lastPartAttachment->Clone();
        copy.SetPosition(position);
        copy.SetRotation(kNoRotation);
        copy.SetLocalScale(0.1f);
        copy.Show();
        // Every object in the copy gets a body of its own, added where it has none, so the part
        // breaks up instead of flying as one. The upward push is between 40 and 119, so no piece
        // is pushed down.
        for (Object* piece : copy.Subtree())
            piece->GetOrAdd<Body>().AddForce(RandomPush({-40, 40, -10}, {80, 120, 80}));
        Discard(copy);
    }
    // The generic debris appears at any count, slightly above the part.
    Object& debris = SpawnAt(DestroyedPart, position + kUp * 0.1f);
    for (Body* piece : debris.AllInChildren<Body>()) piece->AddForce(RandomPush({-100, -80, -100}, {100, 100, 200}));
    Discard(debris);
}
