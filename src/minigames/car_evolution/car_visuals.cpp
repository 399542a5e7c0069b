/*
 * Drives the car's visible reactions to the track: spinning wheels, body movement, particles, a
 * widening view and prints in the snow. The components do not call each other; each subscribes on
 * its first frame to gate, road, nitrous or race events and answers with a routine, a tween or a
 * particle call. The snow works every frame instead: trails add and age their prints, then all
 * prints are drawn into one map that the ground's material shows.
 */
#include "minigames/car_evolution/car_visuals.h"

#include "engine/render/mesh_renderer.h"
#include "minigames/car_evolution/drag_race.h"
#include "minigames/car_evolution/game_manager.h"
#include "minigames/car_evolution/track.h"

namespace CarEvolution {
namespace {

constexpr float kDipDepth = -0.5f;
constexpr float kDipSeconds = 0.2f;
// These two bound a print's ageing rate, not its lifetime. With a melt time of 2, a print ageing
// at 0.4 lasts 5 seconds and one ageing at 2 lasts 1 second.
constexpr float kPrintLeastAge = 0.4f;
constexpr float kPrintMostAge = 2;
constexpr float kPrintShrinksTo = 0.4f;
constexpr float kGoodGatePrintScale = 1.4f;
constexpr float kBadGatePrintScale = 0.5f;

}  // namespace

void WheelManager::OnFirstFrame() {
    if (const auto game = Game::Managers::GameManager::Instance()) {
        game->OnLevelStart.Subscribe(this, &WheelManager::StartRotation);
    }
    Game::DragRaceTrigger::OnDragRaceStart.Subscribe(this, &WheelManager::StartRotation);
}

void WheelManager::OnEnable() {
    StartRotation();
}

void WheelManager::StartRotation() {
    shouldRotate = true;
    // Only a shown model spins; its routines end when it is hidden.
    if (Self().IsActive()) Start(Spin());
}

// Each running copy turns the wheels by its own 300 degrees a second, so two copies give 600. All
// copies watch the same flag, so StopRotation ends every one of them at its next check.
Routine WheelManager::Spin() {
    ++spinnings;
    while (shouldRotate) {
        for (const Ref<Object>& wheel : wheels) wheel->Rotate(Vec3(-kDegreesPerSecond * Time::Delta(), 0, 0));
        co_await NextFrame();
    }
}

void Suspension::OnFirstFrame() {
    SpeedDecreaser::OnSpSuspensionDown.Subscribe(this, &Suspension::SuspensionDown);
    GoodGates::OnGoodPartsGateEntry.Subscribe(this, &Suspension::SuspensionUp);
    BadGates::OnBadPartsGateEntry.Subscribe(this, &Suspension::SuspensionUp);
}

void Suspension::SuspensionDown() {
    Tweens::MoveLocalY(Self(), kDipDepth, kDipSeconds);
}

void Suspension::SuspensionUp() {
    // A duration of zero puts the body back at once, unlike the dip, which takes time.
    Tweens::MoveLocalY(Self(), 0, 0);
}

void SuspensionGlobal::Bind(Binder& settings) {
    settings.Link("car", car);
    settings.Value("upAmount", upAmount);
    settings.Value("downAmount", downAmount);
    settings.Value("duration", duration);
}

void SuspensionGlobal::OnFirstFrame() {
    CarState::OnBumpRoad.Subscribe(this, [this](Component*, CarState::EventArgs) { OnBumpRoad(); });
    CarState::OnGround.Subscribe(this, [this](Component*, CarState::EventArgs) { OnGround(); });
}

void SuspensionGlobal::OnBumpRoad() {
    // A second bump during a bounce must be ignored: it would read its base height in mid-air and
    // overwrite the handles that OnGround needs to stop the first bounce.
    if (bouncing) return;
    bouncing = true;
    bounceRoutine = Start(Bounce());
}

Routine SuspensionGlobal::Bounce() {
    // The base height is read once, so the bounce does not drift. From 0.5 with both amounts at 1,
    // the car swings between 1.5 and -0.5.
    const float y0 = car->Position().y;
    bounceTween = Tweens::Sequence(this)
                      .Append(Tweens::MoveY(car, y0 + upAmount, duration).Ease(Ease::InOutSine))
                      .Append(Tweens::MoveY(car, y0 - downAmount, duration).Ease(Ease::InOutSine))
                      .Loops(-1, LoopType::Restart);
    // A looping bounce never ends: the routine stands until a flat road stops it.
    while (true) co_await NextFrame();
}

void SuspensionGlobal::OnGround() {
    if (!bouncing) return;
    bounceRoutine.Stop();
    bouncing = false;
    // The looping tween has to be killed before the height is set, or it would go on moving the
    // car away from it. The car settles at the fixed height, whatever height the bounce began
    // from.
    bounceTween.Kill();
    Vec3 position = car->Position();
    position.y = kSettledHeight;
    car->SetPosition(position);
}

}  // namespace CarEvolution

namespace Game {

void CarParticleEffect::Bind(Binder& settings) {
    settings.Links("_smokeEffects", _smokeEffects);
    settings.Value("_smokeDuration", _smokeDuration);
    settings.Link("_gateEffect", _gateEffect);
    settings.Link("_destroyEffect", _destroyEffect);
}

void CarParticleEffect::OnFirstFrame() {
    if (const auto game = Managers::GameManager::Instance()) {
        game->OnLevelStart.Subscribe(this, [this] { Start(StopSmokeLater()); });
    }
    CarEvolution::BadGates::OnBadPartsGateEntry.Subscribe(this, &CarParticleEffect::PlayDeathEffect);
    CarEvolution::GoodGates::OnGoodPartsGateEntry.Subscribe(this, &CarParticleEffect::PlayGateEffect);
    DragRaceTrigger::OnDragRaceStart.Subscribe(this, &CarParticleEffect::PlaySmokeEffects);
    DriftTrigger::OnDrifting.Subscribe(this, [this](Vec3, Vec3, const std::function<void()>&) { PlaySmokeEffects(); });
}

// Only the level start arms this wait; smoke begun by the drag race or the drift has no timer of
// its own.
Routine CarParticleEffect::StopSmokeLater() {
    co_await Seconds(_smokeDuration);
    StopSmokeEffects();
}

void CarParticleEffect::PlaySmokeEffects() {
    for (const Ref<ParticleSystem>& smoke : _smokeEffects) smoke->Play();
}

void CarParticleEffect::StopSmokeEffects() {
    for (const Ref<ParticleSystem>& smoke : _smokeEffects) smoke->Stop();
}

void CarParticleEffect::PlayGateEffect() {
    // Damage particles still playing are cut off, so a good gate shows only its own effect.
    _destroyEffect->Stop();
    _gateEffect->Play();
}

void CarParticleEffect::PlayDeathEffect() {
    _destroyEffect->Play();
}

}  // namespace Game

namespace CarEvolution {

void BoostEffect::OnFirstFrame() {
    camera = Self().Get<VirtualCamera>();
    if (camera) _originalFov = camera->fieldOfView;
    Game::NOS::OnNOSCollection.Subscribe(this, &BoostEffect::OnNOSCollection);
}

void BoostEffect::OnNOSCollection(float duration, float fov, float /*speedLineIncrement*/) {
    if (camera) Start(Boost(duration, fov));
}

// The widening counts as part of the duration, but the return does not. With a duration of 3 and a
// transition of 1, the view widens for 1 second, holds for 2 and takes 1 more to come back.
Routine BoostEffect::Boost(float duration, float fov) {
    co_await EaseFov(camera->fieldOfView, fov);
    co_await Seconds(duration - _transitionTime);
    co_await EaseFov(camera->fieldOfView, _originalFov);
    // The eased result can miss the original by a rounding error, so the exact value is written
    // last.
    camera->fieldOfView = _originalFov;
}

// Progress comes from the clock rather than from added frame times, and the clamp makes the last
// pass land on t = 1 however long the frame was.
Routine BoostEffect::EaseFov(float from, float to) {
    const double start = Time::Now();
    float t = 0;
    while (t < 1) {
        t = Clamp01(static_cast<float>(Time::Now() - start) / _transitionTime);
        camera->fieldOfView = from + (to - from) * t;
        co_await NextFrame();
    }
}

// Turns a ground position into map coordinates from 0 to 1, with the ground's origin at 0.5 and
// both axes reversed: sx = 0.1 and pos.x = 2 give 0.3. The unscaled timeScale set here is brief,
// since updateStep ages the new print in the same call and derives it again from localScale.
void PosInfo::genVertices(float sx, float sy, float fix) {
    localScale = Vec3(sx * fix, sy * fix, 0);
    timeScale = Vec3(sx, sy, 0);
    baseScale = Vec3(0.5f - sx * pos.x, 0.5f - sy * pos.z, 0);
    updateVertices();
}

void PosInfo::updateTime(float deltaTime, float duration) {
    time += step * deltaTime;
    // Falls in a straight line from 1 for a new print to 0.4 at the end of its life; at half the
    // duration it is 0.7.
    const float k = (1 - time / duration) * (1 - kPrintShrinksTo) + kPrintShrinksTo;
    timeScale = localScale * k;
    updateVertices();
}

void PosInfo::updateVertices() {
    const Vec3 b = baseScale;
    const Vec3 t = timeScale;
    // The order matters: updatePathRT reads corner 0 as the high end and corner 2 as the low end.
    verts = {Vec3(b.x + t.x, b.y + t.y, b.z), Vec3(b.x - t.x, b.y + t.y, b.z), Vec3(b.x - t.x, b.y - t.y, b.z),
             Vec3(b.x + t.x, b.y - t.y, b.z)};
}

void FootInfo::updateStep(float deltaTime, Vec3 floorPos, Vec3 /*rotation*/) {
    if (!targetObject) return;
    const Vec3 p = targetObject->Position();
    // Capping the wait at snowInterval makes a shortened interval take effect at once. At most one
    // print is made per call, so an interval shorter than a frame gives one print a frame.
    recordTime = std::min(recordTime, snowInterval) - deltaTime;
    // With an attached object, prints are made only while it is below attachOffsetY; without one,
    // nothing holds them back.
    if (recordTime <= 0 && (!attachObject || attachObject->Position().y < attachOffsetY)) {
        PosInfo print{.time = 0, .step = Random::Range(kPrintLeastAge, kPrintMostAge), .pos = p - floorPos};
        print.genVertices(boundScale.x, boundScale.y, pathScale);
        prevPosition = print.pos;
        posList.push_back(print);
        recordTime = snowInterval;
    }
    for (PosInfo& print : posList) print.updateTime(deltaTime, snowMeltTime);
    // Removing old prints after ageing keeps the shrink factor of those still drawn from falling
    // below 0.4.
    std::erase_if(posList, [this](const PosInfo& print) { return print.time > snowMeltTime; });
}

void SnowGround::Bind(Binder& settings) {
    FootInfo& trail = snowGroundAdvance.front();
    settings.Value("snowShape", trail.snowShape);
    settings.Value("snowInterval", trail.snowInterval);
    settings.Value("snowMeltTime", trail.snowMeltTime);
    settings.Value("snowColor", snowColor);
    settings.Value("printColor", printColor);
}

void SnowGround::Assign() {
    const CarManager* cars = FindComponent<CarManager>();
    if (!cars) return;
    const auto& models = const_cast<CarManager*>(cars)->Cars();
    constexpr std::size_t kTrailModel = 5;
    // The trail follows the first child of the sixth model. With fewer models, or a model without
    // children, the target stays as it was, and a trail without a target makes no prints.
    if (models.size() <= kTrailModel || models[kTrailModel]->ChildCount() == 0) return;
    for (FootInfo& trail : snowGroundAdvance) trail.targetObject = models[kTrailModel]->Child(0);
}

// The scale is built into a print when it is made, so a gate changes later prints and leaves those
// on the ground as they are.
void SnowGround::SetPrintScale(float scale) {
    for (FootInfo& trail : snowGroundAdvance) trail.pathScale = scale;
}

void SnowGround::OnFirstFrame() {
    // Targets must be assigned before the sizes are measured below, because trails without one are
    // skipped there.
    Assign();
    GoodGates::OnGoodPartsGateEntry.Subscribe(this, [this] { SetPrintScale(kGoodGatePrintScale); });
    BadGates::OnBadPartsGateEntry.Subscribe(this, [this] { SetPrintScale(kBadGatePrintScale); });
    auto* renderer = Self().Get<MeshRenderer>();
    if (!renderer) return;
    const Bounds bounds = renderer->WorldBounds();
    uvsize = Vec2(std::abs(bounds.Size().x), std::abs(bounds.Size().z));
    for (FootInfo& trail : snowGroundAdvance) {
        if (!trail.targetObject) continue;
        const auto* target = trail.targetObject->Get<MeshRenderer>();
        const Vec3 size = target ? target->WorldBounds().Size() : Vec3(1);
        // The target's size as a share of the ground: 2 units wide on a ground of 20 gives 0.1.
        trail.boundScale = Vec2(std::abs(size.x) / uvsize.x, std::abs(size.z) / uvsize.y);
    }
    prevPosition = Self().Position();
    pathRT = std::make_shared<Texture>(Picture(IVec2(kMapSize), Pack(snowColor)));
    // The material is given the texture once; later frames edit that same texture in place.
    updateSnowRT();
}

void SnowGround::OnFrame() {
    updateStepList();
    updatePathRT();
}

void SnowGround::updateStepList() {
    for (FootInfo& trail : snowGroundAdvance) trail.updateStep(Time::Delta(), Self().Position(), Self().Euler());
}

void SnowGround::updatePathRT() {
    if (!pathRT) return;
    // How deep the snow is pressed at each pixel, from 0 to 255: the deepest print wins.
    std::vector<std::uint8_t> pressed(static_cast<std::size_t>(kMapSize) * kMapSize, 0);
    for (const FootInfo& trail : snowGroundAdvance) {
        if (!trail.snowShape) continue;
        const Picture& shape = trail.snowShape->Pixels();
        for (const PosInfo& print : trail.posList) {
            const Vec2 low(print.verts[2]);
            const Vec2 high(print.verts[0]);
            // Clamping the pixel range keeps prints that cross the edge inside the map, and one
            // wholly outside gets an empty loop. The unclamped low is still used for sampling, so
            // a cut print shows the right part of its shape.
            const IVec2 from = glm::clamp(IVec2(glm::floor(low * float(kMapSize))), IVec2(0), IVec2(kMapSize));
            const IVec2 to = glm::clamp(IVec2(glm::ceil(high * float(kMapSize))), IVec2(0), IVec2(kMapSize));
            // The small minimum avoids dividing by zero for a print without width or height.
            const Vec2 span = glm::max((high - low) * float(kMapSize), Vec2(1e-3f));
            for (int y = from.y; y < to.y; ++y) {
                const float v = (float(y) + 0.5f - low.y * kMapSize) / span.y;
                const int sy = std::clamp(int(v * float(shape.size.y)), 0, shape.size.y - 1);
                for (int x = from.x; x < to.x; ++x) {
                    // Samples at the pixel's centre. For a print from 0.25 to 0.5 the pixels run
                    // from 64 to 128, so x = 96 gives u = 32.5 / 64, about 0.51, or column 16 of a
                    // shape 32 wide. Rounding the range outwards can put a centre just outside the
                    // print, hence the clamp on the column.
                    const float u = (float(x) + 0.5f - low.x * kMapSize) / span.x;
                    const int sx = std::clamp(int(u * float(shape.size.x)), 0, shape.size.x - 1);
                    std::uint8_t& depth = pressed[static_cast<std::size_t>(y) * kMapSize + x];
                    depth = std::max(depth, shape.At(sx, sy).a);
                }
            }
        }
    }
    Picture& map = pathRT->Edit();
    for (std::size_t index = 0; index < pressed.size(); ++index) {
        map.pixels[index] = Pack(Lerp(snowColor, printColor, float(pressed[index]) / 255));
    }
}

void SnowGround::updateSnowRT() {
    if (auto* renderer = Self().Get<MeshRenderer>()) renderer->OwnMaterial().texture = pathRT;
}

}  // namespace CarEvolution
