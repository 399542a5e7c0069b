/*
 * Scrolls its content along one axis, by drag, by wheel and by coasting. OnDrag moves the content
 * directly and gathers a smoothed `velocity`; when not dragging, OnLateFrame spends that velocity
 * and draws the content back from beyond an end. Overshoot measures how far beyond it is, with a
 * sign that Move can cancel.
 */
#include "engine/ui/scroll_view.h"

#include "engine/core/time.h"

namespace Engine {
namespace {

constexpr float kFriction = 2.5f;  ///< Per second, as are the next two.
constexpr float kEndFriction = 30;
constexpr float kSpringBack = 12;
constexpr float kStretchLength = 120;  ///< Beyond an end by this much, the content follows at half the pace.
constexpr float kSpeedPerNotch = 500;  ///< Units per second.
constexpr float kRestSpeed = 5;
constexpr float kVelocityResponse = 0.4f;

}  // namespace

void ScrollView::BindWidget(Binder& settings) {
    Control::BindWidget(settings);
    settings.Choice("direction", axis, {{"horizontal", 0}, {"vertical", 1}});
}

void ScrollView::OnPress(Vec2 point) {
    dragging = true;
    lastPointer = ToLocal(point)[axis];
    Stop();
}

void ScrollView::OnDrag(Vec2 point) {
    const float pointer = ToLocal(point)[axis];
    const float step = pointer - std::exchange(lastPointer, pointer);
    Move(step / (1 + std::abs(Overshoot()) / kStretchLength));
    // Blending evens out jerky frames: from rest, 10 units in 0.02 seconds is a speed of 500, of
    // which 200 is taken.
    if (Time::UnscaledDelta() > 0) velocity = Lerp(velocity, step / Time::UnscaledDelta(), kVelocityResponse);
}

void ScrollView::OnLateFrame() {
    if (dragging || Self().ChildCount() == 0) return;
    const float seconds = Time::UnscaledDelta();
    const float overshoot = Overshoot();
    velocity *= std::exp(-(overshoot == 0 ? kFriction : kEndFriction) * seconds);
    if (std::abs(velocity) < kRestSpeed) Stop();
    // Less than 1 unit is closed at once, as the exponential alone would never quite arrive.
    const float pull = std::abs(overshoot) < 1 ? 1 : 1 - std::exp(-kSpringBack * seconds);
    Move(velocity * seconds - overshoot * pull);
}

void ScrollView::Reveal(const Object& item) {
    Stop();
    Move((GetRect().LocalArea().Center() - Vec2(Self().InverseTransformPoint(item.Position())))[axis]);
    // Centring an item near an end would leave a gap there, so the excess is taken back.
    Move(-Overshoot());
}

void ScrollView::TurnWheel(float notches) {
    velocity += notches * (axis == 0 ? kSpeedPerNotch : -kSpeedPerNotch);
}

void ScrollView::Move(float distance) const {
    if (distance == 0) return;
    Vec2 position = Content().AnchoredPosition();
    position[axis] += distance;
    Content().SetAnchoredPosition(position);
}

float ScrollView::Overshoot() const {
    const Area view = GetRect().LocalArea();
    const Area content = Content().LocalArea();
    const float start = (content.origin + Vec2(Content().Self().LocalPosition()) - view.origin)[axis];
    const float slack = (view.size - content.size)[axis];
    // Content that is too short to scroll rests at the top, or at the left.
    if (slack >= 0) return axis == 0 ? start : start - slack;
    // A view of 300 on content of 1000 allows starts from -700 to 0: 20 overshoots by 20, and -750
    // by -50.
    return start - std::clamp(start, slack, 0.0f);
}

}  // namespace Engine
