#pragma once

#include "engine/effects/particle_system.h"
#include "voxel/demo/walker.h"

namespace Shardwork::Demo {

/// Blows a hole in the voxel objects around it, and pushes bodies away.
class Demo_Bomb : public Component {
public:
    void Bind(Binder& settings) override;
    void OnFirstFrame() override { After(triggerDelay, &Demo_Bomb::Explode); }

private:
    void Explode();

    float radius = 5;
    float force = 10;
    float overrideMax = -1;
    float triggerDelay = 2;  ///< Seconds.
    Ref<ParticleSystem> particle;
};

/// Held in front of the camera. The first mouse button strikes with it and the second throws a copy.
class Demo_Weapon : public Component {
public:
    void Bind(Binder& settings) override;
    void OnCreate() override { rest = Self().LocalPosition(); }
    void OnFrame() override;

private:
    void Hit(const Object& eye) const;
    void Throw(const Object& eye);
    void Activate() { SetInHand(true); }
    void SetInHand(bool held);

    float swayAmount = 0.01f;  ///< Units that it trails for each unit a second of the walker's speed.
    float swaySpeed = 8;
    bool isHitable = false;
    float fireCycle = 0.5f;  ///< Seconds.
    int hitLayer = 0;
    float hitRadius = 1;
    float hitOffset = 2;
    float hitStrength = 2;
    bool isThrowable = false;
    std::string throwingTemplate;
    float throwingForce = 15;  ///< Units a second.
    float throwingTorque = 5;  ///< Radians a second.

    Ref<Movement> player;
    Vec3 rest{0};
    double nextHit = 0;
    bool inHand = true;
};

/// Something that the inventory can hand to the walker.
class Item : public Component {
public:
    void SetSelected(bool selected) const;

    void Bind(Binder& settings) override;

private:
    Ref<Object> overlay;
    std::vector<Ref<Object>> objects;
};

/// Steps through its items with the mouse wheel.
class Demo_SimpleInventory : public Component {
public:
    void Bind(Binder& settings) override { settings.Links("items", items); }
    void OnFirstFrame() override { Select(0); }
    void OnFrame() override;

private:
    void Select(int index);

    std::vector<Ref<Item>> items;
    int selected = 0;
};

void RegisterDemoComponents();

}  // namespace Shardwork::Demo
