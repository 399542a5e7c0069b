#pragma once

#include "engine/prelude.h"

namespace CarAttack {

/// A car's breakable body: each child of `_carObj` flies off by itself.
class CarParts : public Component {
public:
    enum class CarType { Enemy, Player };

    /// Once for every part that is sent flying.
    static inline Event<> CarDestroyedEvent;
    /// For when the parts have gone. Nothing raises it yet.
    static inline Event<> PartsDestroyedEvent;

    /// A body breaks only once.
    void DoJumpAndDestroy(Vec3 explosionPosition);
    void DestroyParts();

    void Bind(Binder& settings) override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void AddForceToPlayer();
    void DelayBoolTrue() { move = true; }

    CarType carType = CarType::Enemy;
    Ref<Object> _carObj;
    Ref<Object> _target;  ///< What an enemy's parts are pulled to.
    std::vector<Ref<Object>> _parts;
    bool broken = false;
    bool move = false;
};

}  // namespace CarAttack
