#pragma once

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/physics.h"
#include "engine/prelude.h"
#include "engine/ui/ui.h"

namespace Game::Controllers {
class PathFollower;
}

namespace Game {

/// The drag-race start line: the car stops, the lights count down, and the race begins.
class DragRaceTrigger : public Component {
public:
    static inline Event<std::function<void()>> OnDragRacePreparation;  ///< With the call that starts the race.
    static inline Event<> OnDragRaceStart;

    void StartDragRace();
    void OnTriggerEnter(Collider& other) override;
};

/// Three lamps that turn red, yellow and green a second apart, then start the race.
class SignalLight : public Component {
public:
    static constexpr Color kRed{1, 0, 0, 1};
    static constexpr Color kYellow{1, 235 / 255.0f, 4 / 255.0f, 1};
    static constexpr Color kGreen{0, 1, 0, 1};

    void Bind(Binder& settings) override { settings.Links("_signalLights", _signalLights); }
    void OnFirstFrame() override;

private:
    void StartCountdown(std::function<void()> onComplete);
    Routine Countdown();

    std::vector<Ref<Object>> _signalLights;
    std::function<void()> onCountdownComplete;
};

/// Sets the car's top speed from how fast the player taps during the drag race.
class CarSpeed : public Component {
public:
    float Charge() const { return _initialValue; }
    bool CanInteract() const { return _canInteract; }

    void Bind(Binder& settings) override;
    void OnFirstFrame() override;
    void OnFrame() override;
    /// One frame: whether a press went down, and the frame's real seconds.
    void Step(bool pressed, float realSeconds);

private:
    Ref<Controllers::PathFollower> _pathFollowController;
    AudioClipPtr _tapGear;
    Ref<AudioSource> _audioSource;
    float _minTopSpeed = 20;  ///< Path units a second, at no charge.
    float _maxTopSpeed = 40;  ///< At a full charge.
    float _userTapIncrement = 0.1f;
    float _tapDecrement = 0.5f;  ///< Lost a second.
    float _initialValue = 0;
    bool _canInteract = false;
};

/// The drag-race finish line.
class DragLineTrigger : public Component {
public:
    static inline Event<> OnDragLineCross;
    void OnLineCross();
    void OnTriggerEnter(Collider& other) override;
};

/// The garage at the end of the strip, whose door opens once the race is run.
class Garage : public Component {
public:
    static inline const std::string Open = "Open";

    void OpenDoor();
    void Bind(Binder& settings) override { settings.Link("_animator", _animator); }
    void OnFirstFrame() override;

private:
    Ref<Animator> _animator;
};

/// The line inside the garage after which the car is the game's alone.
class GarageLineTrigger : public Component {
public:
    static inline Event<> OnGarageLineCross;
    void OnLineCross() { OnGarageLineCross.Raise(); }
    void OnTriggerEnter(Collider& other) override;
};

/// The drift spot: the car spins into its final pose and the level is won.
class DriftTrigger : public Component {
public:
    static inline Event<Vec3, Vec3, std::function<void()>> OnDrifting;  ///< Position, angles, the confetti call.
    static inline Event<Vec3, float> OnDriftingCameraAngle;             ///< Follow offset, seconds.
    static inline Event<> OnDriftingComplete;

    void PlayConfettiEffect();

    void Bind(Binder& settings) override;
    void OnTriggerEnter(Collider& other) override;

private:
    Vec3 _carPosition{0};
    Vec3 _carRotation{0};
    Vec3 _levelCompleteFollowOffset{0, 3, -6};
    float _transitionDuration = 1;  ///< Seconds.
    std::vector<Ref<Object>> _confettiArray;
};

/// Spins the car's model about a pivot until it comes round to its final angle, then settles it.
class CarDrifting : public Component {
public:
    bool IsDrifting() const { return _canDrift; }

    void Bind(Binder& settings) override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void StartDrift(Vec3 position, Vec3 rotation, std::function<void()> callback);

    Ref<Object> _carModel;
    Ref<Object> _driftingPivot;
    float _transitionDuration = 0.5f;  ///< Seconds.
    float _driftingSpeed = 200;        ///< Degrees a second.
    int _turnNo = 2;
    std::function<void()> onDriftingComplete;
    Vec3 _targetPosition{0};
    float _targetYRotation = 0;
    int _currentTurnNo = 0;
    bool _canDrift = false;
};

}  // namespace Game

namespace Game::UI {

/// The countdown and the dial, shown for the drag race.
class RaceUIPanel : public Component {
public:
    void DisableObj() { Self().Hide(); }

    void Bind(Binder& settings) override;
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    Ref<Object> _countdownText;
    Ref<Object> _speedDial;
};

/// "3", "2", "1", "GO", a second each, with a beep.
class CountdownText : public Component {
public:
    void Bind(Binder& settings) override;
    void OnFirstFrame() override;

private:
    Routine Count();

    AudioClipPtr beep, go;
    Ref<Text> _countdownText;
    Ref<AudioSource> _audioSource;
};

/// The drag race's speedometer. It counts up to its least speed, then follows the player's taps with its own charge.
class Speedometer : public Component {
public:
    float TopSpeed() const { return _topSpeed; }
    float Charge() const { return _initialValue; }
    bool CanInteract() const { return _canInteract; }

    void Bind(Binder& settings) override;
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroy() override;
    /// One frame: whether a press went down, the frame's scaled and real seconds.
    void Step(bool pressed, float dt, float realSeconds);

private:
    void StartDial();
    void StopDial();
    Routine ShowHint();
    void ShowSpeed(float speed) const;

    Ref<Object> _pointer;
    Ref<Text> _speedText;
    Ref<Object> _hintText;
    float _minTopSpeed = 40;   ///< km/h, at no charge.
    float _maxTopSpeed = 100;  ///< km/h, at the cap threshold's charge.
    float _userTapIncrement = 0.1f;
    float _tapDecrement = 0.5f;
    float _speedIncrementFactor = 20;  ///< km/h a second, above the cap threshold.
    float _speedCapThreshold = 0.9f;
    Vec3 _initialRotation{0}, _baseRotation{0}, _finalRotation{0};
    float _rotationDuration = 1;
    float _hintScaleFactor = 1.2f;
    float _hintScaleDuration = 0.1f;
    float _currentDuration = 0;
    float _initialValue = 0;
    float _topSpeed = 0;
    Vec3 _pointerRotation{0};
    bool _canInteract = false;
    bool _isAutomated = false;
};

}  // namespace Game::UI

namespace CarEvolution {

/// The speed lines, put away once the car is in the garage.
class WrapSpeed : public Component {
public:
    void EnableObj() { Self().Show(); }
    void Disable() { Self().Hide(); }
    void OnFirstFrame() override;
};

}  // namespace CarEvolution
