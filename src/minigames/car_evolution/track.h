#pragma once

#include "engine/effects/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/ui/ui.h"
#include "frame/object_pool.h"

namespace CarEvolution {

/// The player's car: a set of models of which exactly one shows.
class CarManager : public Component {
public:
    std::vector<Ref<Object>>& Cars() { return _cars; }
    /// Shows model `gateNumber` with a pop; a number outside the set is ignored.
    void ActivateCar(int gateNumber);
    int Shown() const;

    /// The car manager of the entering collider's object or one of its parents, if any.
    static CarManager* Of(const Collider& other) { return other.Self().GetInParent<CarManager>(); }

    void Bind(Binder& settings) override { settings.Links("_cars", _cars); }

private:
    std::vector<Ref<Object>> _cars;
};

/// A parts gate: swaps the car for the model that it names, then sinks away. Good and bad gates differ only in the
/// event that they raise.
template <class Kind>
class PartsGate : public Component {
public:
    void Bind(Binder& settings) override { settings.Value("_gateNumber", _gateNumber); }
    void OnFirstFrame() override { _carManager = FindComponent<CarManager>(); }
    void OnTriggerEnter(Collider& other) override;

private:
    Ref<CarManager> _carManager;
    int _gateNumber = 0;
};

class GoodGates : public PartsGate<GoodGates> {
public:
    static inline Event<> OnGoodPartsGateEntry;
    static void Raise() { OnGoodPartsGateEntry.Raise(); }
};

class BadGates : public PartsGate<BadGates> {
public:
    static inline Event<> OnBadPartsGateEntry;
    static void Raise() { OnBadPartsGateEntry.Raise(); }
};

/// Recolours the car's shown model.
class ColorChanger : public Component {
public:
    void Bind(Binder& settings) override { settings.Value("_paintDuration", _paintDuration); }
    void OnFirstFrame() override;

private:
    void Paint(Color color, float duration);

    float _paintDuration = 1;  ///< Seconds; the gate's own duration is used.
};

/// Sets the state of the car's road: bumps make it bounce, flat road settles it.
class CarState : public Component {
public:
    struct EventArgs {};
    static inline Event<Component*, EventArgs> OnGround, OnBumpRoad, OnWater, OnGrass;

    void OnTriggerEnter(Collider& other) override;
};

/// A dip in the road: the suspension sinks.
class SpeedDecreaser : public Component {
public:
    static inline Event<> OnSpSuspensionDown;
    void OnTriggerEnter(Collider& other) override;
};

/// The counter of the run's cash, in the corner of the screen.
class CurrencySlot : public Tools::Helpers::Singleton<CurrencySlot> {
public:
    void AddCoins(int amount);
    void EnableUIGroup() { Self().Hide(); }

    void Bind(Binder& settings) override;
    void OnFirstFrame() override;

    int currentCoin = 0;

private:
    Ref<Text> txtTotalResource;
};

/// An obstacle that throws the car off under physics and loses the level a moment later.
class RigidbodyAdder : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
};

/// Loses the level when the player touches it.
class FailDetector : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
};

/// At the drag-race finish: the rival arriving first loses the level; the player arriving first takes it away.
class FinishLine1stPlaceDetector : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace CarEvolution

namespace Game {

/// The flash of a cash pickup; it goes back to its pool when it has played.
class CashVfx : public Component {
public:
    ParticleSystem& GetParticleSystem() const { return *_particleSystem; }
    void OnCreate() override { _particleSystem = Self().GetInChildren<ParticleSystem>(); }
    void OnEnable() override;

private:
    Routine ReturnWhenPlayed();
    Ref<ParticleSystem> _particleSystem;
};

class CashVfxPool : public Tools::Helpers::GenericObjectPool<CashVfx> {};

/// A note of cash on the track. Each counts one towards the level's reward.
class Cash : public Component {
public:
    static inline Event<float> OnCashCollection;
    static inline int i = 0;  ///< Taken in this level.

    /// Clears the level's count, stored and in play.
    static void ResetCount();

    void Bind(Binder& settings) override { settings.Value("_value", _value); }
    void OnFirstFrame() override { ResetCount(); }
    void OnTriggerEnter(Collider& other) override;

private:
    float _value = 100;
};

/// A bottle of nitrous: boosts the car and widens the view for a while.
class NOS : public Component {
public:
    static inline Event<float, float, float> OnNOSCollection;  ///< Seconds, field of view, speed-line increment.

    void Bind(Binder& settings) override;
    void OnTriggerEnter(Collider& other) override;

private:
    float _duration = 2;  ///< Seconds.
    float _fov = 70;      ///< Degrees.
    float _speedLineIncrement = 1.5f;
};

}  // namespace Game

namespace Game::Gates {

/// Sprays the car a new colour as it drives through.
class PaintGate : public Component {
public:
    static inline Event<Color, float> OnPaintGateEntry;  ///< The colour, and seconds to take on it.

    void Bind(Binder& settings) override;
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;

private:
    Color _bodyColor = kWhite;
    Color _partsColor{0.5f, 0.5f, 0.5f, 1};
    float _paintDuration = 1;  ///< Seconds.
    std::vector<Ref<ParticleSystem>> _bodyPaintSprayers, _partsPaintSprayers;
};

}  // namespace Game::Gates

namespace Game::Interfaces {

/// Something that the player's hammer can pick up.
class ICollectable {
public:
    virtual ~ICollectable() = default;
    virtual std::string Type() const = 0;
    virtual int Amount() const = 0;
    virtual void Collect() = 0;
};

}  // namespace Game::Interfaces

namespace Game::Player {

/// What the player has picked up, by kind.
class PlayerInventory : public Tools::Helpers::Singleton<PlayerInventory> {
public:
    void Add(const std::string& type, int amount) { amounts[type] += amount; }
    int AmountOf(const std::string& type) const;
    void OnFirstFrame() override { amounts.clear(); }

private:
    std::map<std::string, int> amounts;
};

/// Picks up whatever collectable it touches.
class PlayerHammer : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace Game::Player
