#pragma once

#include "engine/camera_rig/virtual_camera.h"
#include "engine/effects/particle_system.h"
#include "engine/prelude.h"
#include "engine/render/texture.h"

namespace CarEvolution {

/// Spins a car model's wheels. Every start adds one more spinning, so the wheels turn faster as the level goes on.
class WheelManager : public Component {
public:
    static constexpr float kDegreesPerSecond = 300;

    void StartRotation();
    void StopRotation() { shouldRotate = false; }
    int Spinnings() const { return spinnings; }

    void Bind(Binder& settings) override { settings.Links("wheels", wheels); }
    void OnEnable() override;
    void OnDisable() override { spinnings = 0; }
    void OnFirstFrame() override;

private:
    Routine Spin();

    std::vector<Ref<Object>> wheels;
    bool shouldRotate = false;
    int spinnings = 0;
};

/// Marks the object that holds a car's wheel managers.
class WheelManagerHnalder : public Component {};

/// The car's body dips over a speed decreaser and comes up at the next gate.
class Suspension : public Component {
public:
    void SuspensionDown();
    void SuspensionUp();
    void OnFirstFrame() override;
};

/// Bounces the whole car over a bumpy road until a flat one settles it.
class SuspensionGlobal : public Component {
public:
    static constexpr float kSettledHeight = 0.5f;

    bool IsBouncing() const { return bouncing; }

    void Bind(Binder& settings) override;
    void OnFirstFrame() override;

private:
    void OnBumpRoad();
    void OnGround();
    Routine Bounce();

    Ref<Object> car;
    float upAmount = 1;
    float downAmount = 1;
    float duration = 1;  ///< Seconds of each half of a bounce.
    Task bounceRoutine;
    Tween bounceTween;  ///< The bounce, looping for ever.
    bool bouncing = false;
};

}  // namespace CarEvolution

namespace Game {

/// The car's smoke, gate sparkle and damage puff.
class CarParticleEffect : public Component {
public:
    void PlaySmokeEffects();
    void StopSmokeEffects();
    void PlayGateEffect();
    void PlayDeathEffect();

    void Bind(Binder& settings) override;
    void OnFirstFrame() override;

private:
    Routine StopSmokeLater();

    std::vector<Ref<ParticleSystem>> _smokeEffects;
    float _smokeDuration = 2;  ///< Seconds.
    Ref<ParticleSystem> _gateEffect;
    Ref<ParticleSystem> _destroyEffect;
};

}  // namespace Game

namespace CarEvolution {

/// Widens a virtual camera's view for a nitrous, holds it, and brings it back to the camera's own.
class BoostEffect : public Component {
public:
    void OnNOSCollection(float duration, float fov, float speedLineIncrement);

    void Bind(Binder& settings) override { settings.Value("_transitionTime", _transitionTime); }
    void OnFirstFrame() override;

private:
    Routine Boost(float duration, float fov);
    Routine EaseFov(float from, float to);

    float _transitionTime = 1;  ///< Seconds.
    Ref<VirtualCamera> camera;
    float _originalFov = 60;
};

/// One footprint in the snow.
struct PosInfo {
    float time = 0;  ///< Its age.
    float step = 1;  ///< How fast it ages.
    Vec3 pos{0};     ///< Where it was printed, relative to the ground.
    std::array<Vec3, 4> verts{};
    Vec3 baseScale{0};   ///< Its centre in the map, from 0 to 1.
    Vec3 localScale{0};  ///< Its full half-size in the map.
    Vec3 timeScale{0};   ///< Its half-size now.

    void genVertices(float sx, float sy, float fix);
    void updateTime(float deltaTime, float duration);
    void updateVertices();
};

/// One trail of footprints behind a target.
struct FootInfo {
    Ref<Object> targetObject;
    TexturePtr snowShape;  ///< One print; its alpha is what is pressed.
    Ref<Object> attachObject;
    float attachOffsetY = 0;
    float snowInterval = 0.01f;  ///< Seconds between prints.
    float snowMeltTime = 2;
    float pathScale = 1;
    float recordTime = 0;
    float fixAngle = 0;
    Vec2 boundScale{1};
    Vec3 prevPosition{0};
    std::vector<PosInfo> posList;

    void updateStep(float deltaTime, Vec3 floorPos, Vec3 rotation);
};

/// Snow that keeps the car's track as prints that shrink and melt. Its map is redrawn every frame and laid on the
/// ground's material, where the prints show as pressed, bluish snow.
class SnowGround : public Component {
public:
    static constexpr int kMapSize = 256;

    std::vector<FootInfo> snowGroundAdvance{FootInfo{}};
    Vec2 uvsize{1};

    const Texture* PathMap() const { return pathRT.get(); }

    void Assign();
    void updateStepList();
    void updatePathRT();
    void updateSnowRT();

    void Bind(Binder& settings) override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void SetPrintScale(float scale);

    std::shared_ptr<Texture> pathRT;
    Vec3 prevPosition{0};
    Color snowColor{1, 1, 1, 1};
    Color printColor{0.62f, 0.72f, 0.9f, 1};
};

}  // namespace CarEvolution
