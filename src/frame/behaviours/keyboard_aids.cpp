/*
 * Turns keys into animator flags, movement and camera views. In the shadow, movement and camera
 * components OnFrame notes what is wanted and OnPhysicsStep applies it, so a key press that lasts
 * one frame is not lost between physics steps.
 */
#include "frame/behaviours/keyboard_aids.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "frame/tools/extensions.h"

namespace {

constexpr float kCircleRadius = 1.5f;
constexpr float kHurryBonus = 2;
constexpr float kOrbitDegreesPerSecond = 50;

bool IsShiftHeld() {
    return Input::KeyHeld("left shift") || Input::KeyHeld("right shift");
}

// Gives the walking direction as the main camera sees it, so there must be one. Normalizing comes
// after flattening, so a camera that looks down does not slow the walk.
Vec3 KeyDirection() {
    using Tools::Vector3Extensions::Flat;
    const Object& camera = Camera::Main()->Self();
    return Normalized(Flat(camera.Forward() * Input::Axis("Vertical") + camera.Right() * Input::Axis("Horizontal")));
}

}  // namespace

void ReceiveShadowControl::OnFirstFrame() {
    renderer = Self().Require<MeshRenderer>();
    receiveShadow = renderer->receivesShadows;
}

void ReceiveShadowControl::OnFrame() {
    if (Input::KeyPressed("x")) receiveShadow = !receiveShadow;
}

void PenquinAnim::OnFrame() {
    animator->SetBool("Walk", std::ranges::any_of(std::array{"w", "a", "s", "d"}, Input::KeyHeld));
    const bool shifted = IsShiftHeld();
    // The exchange stores the new state and hands back the old one, so "Run" is set only in frames
    // where shift changes.
    if (std::exchange(prevShifted, shifted) != shifted) animator->SetBool("Run", shifted);
    animator->SetBool("Jump", Input::KeyPressed("space"));
}

void MoveObject::Bind(Binder& settings) {
    settings.Value("moveSpeed", moveSpeed);
    settings.Value("autoMove", autoMove);
}

void MoveObject::OnFirstFrame() {
    body = Self().Get<Body>();
    // Only a body added here gets its rotation frozen; one that the object already has keeps its
    // own setting.
    if (!body) body = Self().Add<Body>([](Body& added) { added.freezeRotation = kAllAxes; });
    body->useGravity = false;
}

void MoveObject::OnFrame() {
    if (autoMove) angle += Time::Delta();
    // The circling direction has length 1.5, not 1. With a moveSpeed of 2 the object goes 3 units
    // a second and turns one radian a second, which makes a circle of radius 3.
    const Vec3 direction = autoMove ? Vec3(std::sin(angle), 0, std::cos(angle)) * kCircleRadius : KeyDirection();
    velocity = direction * (moveSpeed + (IsShiftHeld() ? kHurryBonus : 0));
}

void MoveObject::OnPhysicsStep() {
    body->SetVelocity(velocity);
    // A zero velocity has no direction to look in, so an object at rest keeps its facing.
    if (velocity != kZero) body->MoveRotation(LookRotation(velocity));
}

void MoveCamera::Bind(Binder& settings) {
    settings.Link("targetObject", targetObject);
    settings.OptionalLink("uiToggle", uiToggle);
    settings.Value("speed", speed);
    for (const auto& [name, view] : {std::pair{"far", &farView}, std::pair{"near", &nearView}}) {
        settings.Value(std::string(name) + "Rotation", view->rotation);
        settings.Value(std::string(name) + "Offset", view->offset);
        settings.Value(std::string(name) + "Distance", view->distance);
    }
}

void MoveCamera::OnCreate() {
    if (uiToggle) uiToggle->onChanged.Subscribe(this, [this](bool on) { isNear = on; });
}

void MoveCamera::OnFrame() {
    if (Input::KeyPressed("c")) isNear = !isNear;
    // Runs after the key check so that the toggle shows a switch made with C. Should this call the
    // subscriber, it stores the value that isNear already has.
    if (uiToggle) uiToggle->SetOn(isNear);
    const float way = static_cast<float>(Input::KeyHeld("q")) - static_cast<float>(Input::KeyHeld("e"));
    // Both views turn together, so switching between them keeps the angle reached with Q and E.
    for (Framing* view : {&farView, &nearView}) view->rotation.y += way * kOrbitDegreesPerSecond * Time::Delta();
}

void MoveCamera::OnPhysicsStep() {
    distance = MoveTowards(distance, (isNear ? nearView : farView).distance, speed * Time::Delta());
    // Runs from 0 at the near view to 1 at the far one: a distance of 14 between 8 and 20 gives
    // 0.5. Rotation and offset follow it, so all three arrive together.
    const float t = InverseLerp(nearView.distance, farView.distance, distance);
    // The rotation must be set first, because the position below is measured back along the new
    // forward axis.
    Self().SetRotation(Slerp(FromEuler(nearView.rotation), FromEuler(farView.rotation), t));
    Self().SetPosition(targetObject->Position() - Self().Forward() * distance +
                       Lerp(nearView.offset, farView.offset, t));
}
