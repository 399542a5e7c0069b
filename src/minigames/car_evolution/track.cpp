/*
 * Holds what the car meets on the road: gates, paint, cash, nitrous, blocks and finish lines.
 * Nearly all of it works through trigger entries, which check what came in, often with
 * CarManager::Of, and then raise an event or call a manager. Speed and steering are not changed
 * here; listeners such as PathFollower do that when they hear the events. Pieces meant to work
 * once switch off a collider or destroy themselves, and lost runs go through Fail to the
 * GameManager.
 */
#include "minigames/car_evolution/track.h"

#include "engine/audio/audio.h"
#include "engine/render/mesh_renderer.h"
#include "engine/storage/preferences.h"
#include "minigames/car_evolution/game_manager.h"
#include "telemetry/haptic_controller.h"

namespace CarEvolution {
namespace {

constexpr float kGateSinkDepth = -3;
constexpr float kGateSinkSeconds = 0.5f;
constexpr float kModelPopSeconds = 0.3f;
constexpr float kFailAfterThrowSeconds = 2;
constexpr Vec3 kThrow{0, 7, 0};     ///< Units a second.
constexpr float kThrowForward = 3;  ///< Units a second.
constexpr float kThrowSpin = -5;    ///< Radians a second, nose over.

void Fail() {
    if (const auto game = Game::Managers::GameManager::Instance()) game->LevelFail();
}

void SoftHaptic() {
    Vorlan::HapticController::PlayHaptic(Vorlan::HapticController::Type::Soft);
}

}  // namespace

void CarManager::ActivateCar(int gateNumber) {
    // A number outside the list is ignored before anything is hidden, so the present car stays.
    // With three cars, 0 to 2 are accepted, while -1 and 3 do nothing.
    if (gateNumber < 0 || gateNumber >= static_cast<int>(_cars.size())) return;
    for (int index = 0; index < static_cast<int>(_cars.size()); ++index) {
        if (index != gateNumber && _cars[index]->IsActiveSelf()) _cars[index]->Hide();
    }
    const Ref<Object>& model = _cars[static_cast<std::size_t>(gateNumber)];
    model->Show();
    // The scale starts from zero so that the model grows into view, and it does so again even if
    // this car was already the one shown.
    model->SetLocalScale(0);
    Tweens::Scale(model, 1, kModelPopSeconds).Ease(Ease::InOutElastic);
}

int CarManager::Shown() const {
    for (int index = 0; index < static_cast<int>(_cars.size()); ++index) {
        if (_cars[index]->IsActiveSelf()) return index;
    }
    // No car is shown; callers must not use this as an index.
    return -1;
}

template <class Kind>
void PartsGate<Kind>::OnTriggerEnter(Collider& other) {
    if (!CarManager::Of(other)) return;
    Kind::Raise();
    Tweens::MoveLocalY(this->Self(), kGateSinkDepth, kGateSinkSeconds);
    // The gate takes half a second to sink, and without this the car could set it off again on the
    // way.
    if (auto* own = this->Self().template Get<Collider>()) own->SetEnabled(false);
    if (Object* parent = this->Self().Parent()) {
        // The first collider found from the parent is switched off too, so taking one gate can
        // also close another under the same parent.
        if (auto* first = parent->GetInChildren<Collider>()) first->SetEnabled(false);
    }
    if (_carManager) _carManager->ActivateCar(_gateNumber);
    SoftHaptic();
}

// The template's body is in this source file, so other files cannot generate it. A new kind of
// gate needs its own line here or it will fail to link.
template class PartsGate<GoodGates>;
template class PartsGate<BadGates>;

}  // namespace CarEvolution

namespace Game::Gates {

void PaintGate::Bind(Binder& settings) {
    settings.Value("_bodyColor", _bodyColor);
    settings.Value("_partsColor", _partsColor);
    settings.Value("_paintDuration", _paintDuration);
    settings.OptionalLinks("_bodyPaintSprayers", _bodyPaintSprayers);
    settings.OptionalLinks("_partsPaintSprayers", _partsPaintSprayers);
}

void PaintGate::OnCreate() {
    // The spray takes the gate's colour and fades out over its life.
    const auto dye = [](std::vector<Ref<ParticleSystem>>& sprayers, Color color) {
        for (const Ref<ParticleSystem>& sprayer : sprayers) {
            sprayer->settings.colors = {color};
            sprayer->settings.look.tint = Curve(Vec4(1));
            sprayer->settings.look.alpha = Curve::Even({Vec4(1), Vec4(0)});
        }
    };
    dye(_bodyPaintSprayers, _bodyColor);
    dye(_partsPaintSprayers, _partsColor);
}

void PaintGate::OnTriggerEnter(Collider& other) {
    if (!CarEvolution::CarManager::Of(other)) return;
    // Only the body colour goes out with the event; the parts colour is used just for the spray.
    OnPaintGateEntry.Raise(_bodyColor, _paintDuration);
    if (auto* own = Self().Get<Collider>()) own->SetEnabled(false);
}

}  // namespace Game::Gates

namespace CarEvolution {

void ColorChanger::OnFirstFrame() {
    Game::Gates::PaintGate::OnPaintGateEntry.Subscribe(this, &ColorChanger::Paint);
}

void ColorChanger::Paint(Color color, float duration) {
    for (MeshRenderer* renderer : Self().AllInChildren<MeshRenderer>()) {
        // Hidden models are passed over and keep their colour, so the paint reaches only what is
        // active at that moment.
        if (!renderer->Self().IsActive()) continue;
        Material& material = renderer->OwnMaterial();
        Tweens::Value(*renderer, material.color, color, duration);
    }
}

void CarState::OnTriggerEnter(Collider& other) {
    const std::string& tag = other.Self().tag;
    if (tag != "RoadBump" && tag != "RoadFlat") return;
    // The road piece loses its collider, not the car, so each piece is reported once and the next
    // one still works.
    other.SetEnabled(false);
    (tag == "RoadBump" ? OnBumpRoad : OnGround).Raise(this, {});
}

void SpeedDecreaser::OnTriggerEnter(Collider& other) {
    // No speed is changed here, only the event goes out, and it does so on each entry because the
    // collider stays on.
    if (CarManager::Of(other)) OnSpSuspensionDown.Raise();
}

void CurrencySlot::Bind(Binder& settings) {
    Singleton::Bind(settings);
    settings.Link("txtTotalResource", txtTotalResource);
}

void CurrencySlot::OnFirstFrame() {
    if (const auto game = Game::Managers::GameManager::Instance()) {
        game->OnLevelComplete.Subscribe(this, &CurrencySlot::EnableUIGroup);
    }
    currentCoin = 0;
    txtTotalResource->SetText(0);
}

void CurrencySlot::AddCoins(int amount) {
    // The amount is shown as it stands and not added to an earlier one: after a call with 4, a
    // call with 5 reads 5, not 9. Callers pass the running total.
    txtTotalResource->SetText(amount);
    if (Object* parent = txtTotalResource->Self().Parent()) {
        Tweens::PunchScale(*parent, Vec3(0.1f), 0.05f, {.vibrato = 10, .elasticity = 1});
        // Punches from quick pickups can overlap, so the scale is brought back to one afterwards.
        Tweens::Scale(*parent, 1, 0.1f).Delay(1);
    }
}

void RigidbodyAdder::OnTriggerEnter(Collider& other) {
    CarManager* car = CarManager::Of(other);
    if (!car || car->Self().ChildCount() == 0) return;
    Object& thrown = car->Self().Child(0);
    // An existing Body means the car has been thrown already, so a second block adds no more push,
    // sound or explosion.
    if (!thrown.Get<Body>()) {
        // The car is thrown up and over the block, so that the crash reads as one.
        Body& body = thrown.Add<Body>();
        // A car facing along z leaves with a velocity of (0, 7, 3).
        body.AddForce(kThrow + thrown.Forward() * kThrowForward, ForceMode::VelocityChange);
        body.AddTorque(thrown.Right() * kThrowSpin, ForceMode::VelocityChange);
        PlaySound("sounds/effects/crash");
        PlayEffect("effects/explosion", Self().Position() + Vec3(0, 0.8f, 0), 0.6f);
    }
    // The wait lets the crash be seen before the level is lost.
    After(kFailAfterThrowSeconds, [] { Fail(); });
}

void FailDetector::OnTriggerEnter(Collider& other) {
    if (other.Self().tag == "Player") Fail();
}

void FinishLine1stPlaceDetector::OnTriggerEnter(Collider& other) {
    if (other.Self().tag == "NPC") {
        Fail();
    } else if (other.Self().tag == "Player") {
        // Whoever crosses first decides. Once the player has, the line is gone and the rival
        // arriving later cannot fail the level.
        Self().Destroy();
    }
}

}  // namespace CarEvolution

namespace Game {

void CashVfx::OnEnable() {
    // This runs on every enabling, so an effect taken from the pool and shown again gets a fresh
    // wait.
    Start(ReturnWhenPlayed());
}

Routine CashVfx::ReturnWhenPlayed() {
    const float duration = _particleSystem ? _particleSystem->settings.duration : 1;
    co_await Seconds(duration);
    // The pool is looked up after the wait, since it may be gone by then.
    if (const auto pool = CashVfxPool::Instance()) pool->ReturnToPool(*this);
}

void Cash::ResetCount() {
    i = 0;
    Preferences::SetInt(CarEvolution::kCoinCountKey, 0);
}

void Cash::OnTriggerEnter(Collider& other) {
    if (!CarEvolution::CarManager::Of(other)) return;
    OnCashCollection.Raise(_value);
    if (const auto pool = CashVfxPool::Instance()) {
        CashVfx& effect = pool->Get();
        // The effect is moved before it is shown, so that it does not appear where it was last
        // used.
        effect.Self().SetPosition(Self().Position());
        effect.Self().Show();
    }
    // The stored count rises by one for each pickup, whatever its value; the value itself travels
    // only with the event.
    Preferences::SetInt(CarEvolution::kCoinCountKey, Preferences::GetInt(CarEvolution::kCoinCountKey) + 1);
    Preferences::Save();
    ++i;
    if (const auto slot = CarEvolution::CurrencySlot::Instance()) slot->AddCoins(i);
    Self().Destroy();
    CarEvolution::SoftHaptic();
}

void NOS::Bind(Binder& settings) {
    settings.Value("_duration", _duration);
    settings.Value("_fov", _fov);
    settings.Value("_speedLineIncrement", _speedLineIncrement);
}

void NOS::OnTriggerEnter(Collider& other) {
    // Only the car gets the boost, but the pickup is destroyed whatever touched it, along with its
    // parent if it has one.
    if (CarEvolution::CarManager::Of(other)) {
        OnNOSCollection.Raise(_duration, _fov, _speedLineIncrement);
        CarEvolution::SoftHaptic();
    }
    (Self().Parent() ? *Self().Parent() : Self()).Destroy();
}

}  // namespace Game

namespace Game::Player {

int PlayerInventory::AmountOf(const std::string& type) const {
    const auto found = amounts.find(type);
    // Looking up with find keeps an unknown type out of the map and reports it as zero.
    return found == amounts.end() ? 0 : found->second;
}

void PlayerHammer::OnTriggerEnter(Collider& other) {
    auto* collectable = other.Self().GetInParent<Interfaces::ICollectable>();
    if (!collectable) return;
    // The type and amount are read before Collect, which may do away with the object. Without an
    // inventory the piece is still collected but not counted.
    if (const auto inventory = PlayerInventory::Instance()) inventory->Add(collectable->Type(), collectable->Amount());
    collectable->Collect();
}

}  // namespace Game::Player
