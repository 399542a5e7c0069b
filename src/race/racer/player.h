#pragma once

#include "engine/animation/animator.h"
#include "engine/prelude.h"
#include "race/racer/rider_skin.h"
#include "race/vehicle/vehicle_set.h"

class Leveldetails;

enum class PlayerType { Human, Bot };

/// A racer, the player's or the bot's: it turns sideways drags into steering, wears the market's skin and hat, and
/// carries the part counter and the vehicles that the parts build.
class Player : public Component, public VehicleSet {
public:
    enum class MovementType { Position, Rotation };

    bool IsHuman() const { return playerType == PlayerType::Human; }
    /// The drag of this frame, in screen units.
    float GetMouseDeltaPosition() const { return deltaMousePositionX; }
    /// Moves over to make room for a bot, with new steering limits.
    void SetPlayerEventPrperties(float max, float min);
    /// Gives the racer the vehicles of a set, all still unbuilt. A number that names no set gives its own.
    void SetVehicleSet(int number);
    /// All that is seen of the rider on foot.
    Object& WalkingBody() const { return *skinnedMeshRenderer->Self().Parent(); }

    void UpdateTexture();
    void UpdateHat();
    void OnOpenClosePgBoard(bool open);

    void Bind(Binder& settings) override;
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    PlayerType playerType = PlayerType::Human;
    int Collectable = 0;  ///< Parts carried. Every two make a stage.
    int CollectableCap = 50;
    Ref<Leveldetails> currentLevelDetails;

    // Steering.
    MovementType movementType = MovementType::Position;
    Ref<Object> rotator;       ///< The body that is moved and turned. Its local z runs to the left of the road.
    float targetRotation = 0;  ///< The steering so far: racer units to the right.
    float rotationSpeed = 10;
    float pathRotationSmoothing = 0.8f;
    float maxRotationAngle = 2.5f;
    float minRotationAngle = -2.5f;
    bool onPath = true;
    bool Pause = false;

    float SkateMaxSpeed = 0, CycleMaxSpeed = 0, BikeMaxSpeed = 0, CarMaxSpeed = 0, SuperCarMaxSpeed = 0;

    Ref<Object> PlayerChar;
    Ref<Animator> PlayerCharAnim;
    Ref<RiderSkin> skinnedMeshRenderer, floatingModelSkin;
    std::vector<Ref<Object>> FlyingPlayer;
    Ref<Object> FloatingPlayer, hatHolder, hatHolderWater;
    Ref<Object> BikePos, Bike7, WrapSpeedFx, trailwater, waterwavesPlayer;
    Ref<Object> Target;  ///< Where pickups are pulled to.
    std::string ShatterParts;

private:
    void ReadPointer();
    Routine SimulateInput();
    void Steer();
    /// Dresses every body that the racer may show.
    void Wear(int skinId);

    Ref<Object> center, vehicles;
    float deltaMousePositionX = 0;
    std::optional<float> lastMousePoint;
    bool simulated = false;
    std::vector<int> m_Texture;  ///< The skins that a bot may wear.
    Ref<Object> hat, waterHat;
};
