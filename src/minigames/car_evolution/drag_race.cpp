/*
 * Runs the end of a level as a chain of events: drag race, finish line, garage and final drift.
 * The car entering the first trigger raises the preparation event with a callback; the signal
 * light counts down and calls it, which raises the race start. CarSpeed and Speedometer then each
 * turn taps into a value from 0 to 1, one for the car's real speed and one for the dial, until the
 * finish line stops both. The drift trigger hands the final pose to CarDrifting, which spins the
 * model, settles it and calls back for the confetti.
 */
#include "minigames/car_evolution/drag_race.h"

#include "engine/input/input.h"
#include "engine/render/mesh_renderer.h"
#include "minigames/car_evolution/game_manager.h"
#include "minigames/car_evolution/path_following.h"
#include "minigames/car_evolution/track.h"

namespace Game {
namespace {

constexpr float kLightSeconds = 1;
constexpr float kDoorDelay = 0.3f;
constexpr float kAngleWindow = 5;  ///< Degrees either side of the final angle that count towards the spin's end.
constexpr float kSettleTurnSeconds = 0.1f;

bool IsCar(const Collider& other) {
    return CarEvolution::CarManager::Of(other) != nullptr;
}

void SwitchOnSound(const Object& object) {
    if (auto* sound = object.Get<AudioSource>()) {
        sound->SetEnabled(true);
        sound->Play();
    }
}

// Several touches beginning in one frame count as a single press.
bool PressedThisFrame() {
    if (Input::PointerPressed()) return true;
    const auto& touches = Input::Touches();
    return std::ranges::any_of(touches, [](const Touch& touch) { return touch.phase == TouchPhase::Began; });
}

}  // namespace

void DragRaceTrigger::OnTriggerEnter(Collider& other) {
    // The start is handed over as a callback, so the race waits until a listener calls it.
    if (IsCar(other)) OnDragRacePreparation.Raise([this] { StartDragRace(); });
}

void DragRaceTrigger::StartDragRace() {
    OnDragRaceStart.Raise();
    SwitchOnSound(Self());
}

void SignalLight::OnFirstFrame() {
    DragRaceTrigger::OnDragRacePreparation.Subscribe(this, &SignalLight::StartCountdown);
}

void SignalLight::StartCountdown(std::function<void()> onComplete) {
    onCountdownComplete = std::move(onComplete);
    Start(Countdown());
}

// Each lamp, green included, is followed by a full second, so three lamps start the race 3 seconds
// after red and two lamps after 2. With no lamps the callback runs at once.
Routine SignalLight::Countdown() {
    const Color colors[] = {kRed, kYellow, kGreen};
    for (std::size_t lamp = 0; lamp < std::size(colors) && lamp < _signalLights.size(); ++lamp) {
        if (auto* renderer = _signalLights[lamp]->GetInChildren<MeshRenderer>())
            renderer->OwnMaterial().color = colors[lamp];
        co_await Seconds(kLightSeconds);
    }
    if (onCountdownComplete) onCountdownComplete();
}

void CarSpeed::Bind(Binder& settings) {
    settings.Value("_tapGear", _tapGear);
    settings.Link("_pathFollowController", _pathFollowController);
    settings.Value("_minTopSpeed", _minTopSpeed);
    settings.Value("_maxTopSpeed", _maxTopSpeed);
    settings.Value("_userTapIncrement", _userTapIncrement);
    settings.Value("_tapDecrement", _tapDecrement);
}

void CarSpeed::OnFirstFrame() {
    _audioSource = Self().Get<AudioSource>();
    DragRaceTrigger::OnDragRaceStart.Subscribe(this, [this] { _canInteract = true; });
    DragLineTrigger::OnDragLineCross.Subscribe(this, [this] { _canInteract = false; });
}

void CarSpeed::OnFrame() {
    // Unscaled time makes the tap value fall at the same real rate even when the game's time is
    // slowed.
    if (_canInteract) Step(PressedThisFrame(), Time::UnscaledDelta());
}

// The speed is set before the decay, so a tap counts in full in its own frame. With limits of 10
// and 20, a value of 0.9 and an increment of 0.2, the sum of 1.1 is clamped to 1 and the speed is
// 20.
void CarSpeed::Step(bool pressed, float realSeconds) {
    if (pressed && _initialValue < 1) {
        _initialValue += _userTapIncrement;
        if (_audioSource) _audioSource->PlayOneShot(_tapGear);
    }
    // Also lifts a value that the last frame's decay took below zero, which keeps the speed from
    // dropping under the minimum.
    _initialValue = Clamp01(_initialValue);
    _pathFollowController->SetTopSpeed(_minTopSpeed + (_maxTopSpeed - _minTopSpeed) * _initialValue);
    if (_initialValue > 0) _initialValue -= _tapDecrement * realSeconds;
}

void DragLineTrigger::OnTriggerEnter(Collider& other) {
    if (IsCar(other)) OnLineCross();
}

void DragLineTrigger::OnLineCross() {
    OnDragLineCross.Raise();
    SwitchOnSound(Self());
}

void Garage::OnFirstFrame() {
    DragLineTrigger::OnDragLineCross.Subscribe(this, [this] { After(kDoorDelay, &Garage::OpenDoor); });
}

void Garage::OpenDoor() {
    _animator->SetTrigger(Open);
}

void GarageLineTrigger::OnTriggerEnter(Collider& other) {
    if (IsCar(other)) OnLineCross();
}

void DriftTrigger::Bind(Binder& settings) {
    settings.Value("_carPosition", _carPosition);
    settings.Value("_carRotation", _carRotation);
    settings.Value("_levelCompleteFollowOffset", _levelCompleteFollowOffset);
    settings.Value("_transitionDuration", _transitionDuration);
    settings.OptionalLinks("_confettiArray", _confettiArray);
}

void DriftTrigger::OnTriggerEnter(Collider& other) {
    if (!IsCar(other)) return;
    // The confetti goes along as a callback because it must wait for the end of the drift. The
    // level is completed on entry, while the car is still spinning.
    OnDrifting.Raise(_carPosition, _carRotation, [this] { PlayConfettiEffect(); });
    OnDriftingCameraAngle.Raise(_levelCompleteFollowOffset, _transitionDuration);
    if (const auto game = Managers::GameManager::Instance()) game->LevelComplete();
}

void DriftTrigger::PlayConfettiEffect() {
    OnDriftingComplete.Raise();
    for (const Ref<Object>& confetti : _confettiArray) confetti->Show();
}

void CarDrifting::Bind(Binder& settings) {
    settings.Link("_carModel", _carModel);
    settings.Link("_driftingPivot", _driftingPivot);
    settings.Value("_transitionDuration", _transitionDuration);
    settings.Value("_driftingSpeed", _driftingSpeed);
    settings.Value("_turnNo", _turnNo);
}

void CarDrifting::OnFirstFrame() {
    DriftTrigger::OnDrifting.Subscribe(this, &CarDrifting::StartDrift);
}

void CarDrifting::StartDrift(Vec3 position, Vec3 rotation, std::function<void()> callback) {
    onDriftingComplete = std::move(callback);
    _targetPosition = position;
    // Only the heading is kept; the other two angles are settled to zero at the end.
    _targetYRotation = rotation.y;
    _canDrift = true;
}

void CarDrifting::OnFrame() {
    if (!_canDrift) return;
    // A turn about the world's vertical through the pivot: both the place and the heading of the model change.
    const Quat turn = AngleAxis(_driftingSpeed * Time::Delta(), kUp);
    const Vec3 pivot = _driftingPivot->Position();
    _carModel->SetPosition(pivot + turn * (_carModel->Position() - pivot));
    _carModel->SetRotation(turn * _carModel->Rotation());
    const float y = _carModel->LocalEuler().y;
    // Measures the shorter way round the circle. A heading of 358 against a target of 2 differs by
    // 356, which becomes 4 and so falls inside the window.
    float difference = std::fmod(std::abs(y - _targetYRotation), 360.0f);
    difference = std::min(difference, 360 - difference);
    // Goes up once for each frame spent inside the window, so a slow spin can add several in one
    // pass. Changing the speed or the frame rate changes how long the spin lasts for the same
    // _turnNo.
    if (difference < kAngleWindow) ++_currentTurnNo;
    if (_currentTurnNo < _turnNo) return;
    // Cleared before the tweens begin; otherwise the next frame would go on turning the model
    // against them.
    _canDrift = false;
    Tweens::RotateLocal(_carModel, Vec3(0, _targetYRotation, 0), kSettleTurnSeconds);
    // The callback hangs on the move alone, so _transitionDuration decides when the drift counts
    // as complete.
    Tweens::MoveLocal(_carModel, _targetPosition, _transitionDuration).OnComplete(this, [this] {
        if (onDriftingComplete) onDriftingComplete();
    });
}

}  // namespace Game

namespace Game::UI {

void RaceUIPanel::Bind(Binder& settings) {
    settings.Link("_countdownText", _countdownText);
    settings.Link("_speedDial", _speedDial);
}

// Both parts start hidden and appear together when the race is being prepared.
void RaceUIPanel::OnCreate() {
    _countdownText->Hide();
    _speedDial->Hide();
}

void RaceUIPanel::OnFirstFrame() {
    DragRaceTrigger::OnDragRacePreparation.Subscribe(this, [this](const std::function<void()>&) {
        _countdownText->Show();
        _speedDial->Show();
    });
    if (const auto game = Managers::GameManager::Instance())
        game->OnLevelFail.Subscribe(this, &RaceUIPanel::DisableObj);
}

void CountdownText::Bind(Binder& settings) {
    settings.Value("beep", beep);
    settings.Value("go", go);
}

void CountdownText::OnFirstFrame() {
    _countdownText = Self().GetInChildren<Text>();
    _audioSource = Self().Get<AudioSource>();
    Start(Count());
}

// The last call comes 3 seconds after the count begins, the time the signal light takes with three
// lamps, and stays up for one second more.
Routine CountdownText::Count() {
    static constexpr std::array<const char*, 4> kCalls{"3", "2", "1", "GO"};
    for (const char* number : kCalls) {
        _countdownText->SetText(number);
        // The string_view compares the characters; comparing the raw pointers would compare
        // addresses.
        if (_audioSource) _audioSource->PlayOneShot(std::string_view(number) == "GO" ? go : beep);
        Tweens::PunchScale(_countdownText->Self(), Vec3(0.3f), 0.3f);
        co_await Seconds(1);
    }
    Self().Hide();
}

void Speedometer::Bind(Binder& settings) {
    settings.Link("_pointer", _pointer);
    settings.Link("_speedText", _speedText);
    settings.Link("_hintText", _hintText);
    settings.Value("_minTopSpeed", _minTopSpeed);
    settings.Value("_maxTopSpeed", _maxTopSpeed);
    settings.Value("_userTapIncrement", _userTapIncrement);
    settings.Value("_tapDecrement", _tapDecrement);
    settings.Value("_speedIncrementFactor", _speedIncrementFactor);
    settings.Value("_speedCapThreshold", _speedCapThreshold);
    settings.Value("_initialRotation", _initialRotation);
    settings.Value("_baseRotation", _baseRotation);
    settings.Value("_finalRotation", _finalRotation);
    settings.Value("_rotationDuration", _rotationDuration);
    settings.Value("_hintScaleFactor", _hintScaleFactor);
    settings.Value("_hintScaleDuration", _hintScaleDuration);
}

void Speedometer::OnCreate() {
    _pointer->SetLocalEuler(_initialRotation);
    _pointerRotation = _initialRotation;
    _topSpeed = 0;
    ShowSpeed(0);
    _hintText->Hide();
}

void Speedometer::OnFirstFrame() {
    DragRaceTrigger::OnDragRaceStart.Subscribe(this, &Speedometer::StartDial);
    DragLineTrigger::OnDragLineCross.Subscribe(this, &Speedometer::StopDial);
}

void Speedometer::OnDestroy() {
    // The hint's pulse loops for ever, so it has to be ended by hand when the dial goes away.
    if (_hintText) Tweens::KillAll(*_hintText);
}

// Two things start side by side: the number climbs for one second in Step, while the pointer turns
// to its base angle. Taps count only once the pointer has arrived.
void Speedometer::StartDial() {
    _currentDuration = 1;
    _isAutomated = true;
    Start(ShowHint());
    Tweens::RotateLocal(_pointer, _baseRotation, _rotationDuration).OnComplete(this, [this] { _canInteract = true; });
}

void Speedometer::StopDial() {
    _canInteract = false;
    Self().Hide();
}

Routine Speedometer::ShowHint() {
    co_await Seconds(1);
    _hintText->Show();
    Tweens::Scale(_hintText, _hintText->LocalScale() * _hintScaleFactor, _hintScaleDuration)
        .Ease(Ease::Linear)
        .Loops(-1, LoopType::Yoyo);
}

void Speedometer::OnFrame() {
    Step(PressedThisFrame(), Time::Delta(), Time::UnscaledDelta());
}

// Without input the number first climbs to the minimum: with 60 as the minimum, a quarter of a
// second in it shows 60 * (1 - 0.75) = 15. Once taps count, the later ShowSpeed has the last word,
// even if that climb is still running.
void Speedometer::Step(bool pressed, float dt, float realSeconds) {
    if (_isAutomated) {
        if (_currentDuration > 0) {
            ShowSpeed(_minTopSpeed * (1 - _currentDuration));
            _currentDuration -= dt;
        } else {
            _isAutomated = false;
            ShowSpeed(_minTopSpeed);
        }
    }
    if (!_canInteract) return;
    if (pressed && _initialValue < 1) _initialValue += _userTapIncrement;
    _initialValue = Clamp01(_initialValue);
    // From the threshold up, the number keeps growing with time and has no upper limit here. Below
    // it the speed is worked out afresh, so it drops straight back into the normal range: limits
    // of 60 and 200 with a value of 0.5 give 130.
    if (_initialValue >= _speedCapThreshold) {
        _topSpeed += _speedIncrementFactor * dt;
    } else {
        _topSpeed = _minTopSpeed + (_maxTopSpeed - _minTopSpeed) * _initialValue;
    }
    // The pointer follows the tap value, not the speed, so it stays within its final angle while
    // the number climbs on.
    _pointerRotation = _baseRotation + (_finalRotation - _baseRotation) * _initialValue;
    _pointer->SetLocalEuler(_pointerRotation);
    ShowSpeed(_topSpeed);
    if (_initialValue > 0) _initialValue -= _tapDecrement * realSeconds;
}

void Speedometer::ShowSpeed(float speed) const {
    // The cast drops the fraction, so 59.9 reads as 59.
    _speedText->SetText(std::to_string(static_cast<int>(speed)) + " km/h");
}

}  // namespace Game::UI

namespace CarEvolution {

void WrapSpeed::OnFirstFrame() {
    Game::GarageLineTrigger::OnGarageLineCross.Subscribe(this, &WrapSpeed::Disable);
}

}  // namespace CarEvolution
