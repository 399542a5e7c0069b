/*
 * Moves, turns, scales and fades what the brush draws, by how long ago a flourish was restarted.
 * Age feeds both kinds: PopIn turns it into one arrival that ends after its seconds, while Motion
 * wraps it into a phase from 0 to 1 for the chosen movement function. Each pose is worked out
 * afresh from the age and the settings, so it does not depend on the frame rate.
 */
#include "engine/ui/motion.h"

#include <algorithm>

#include "engine/core/time.h"

namespace Engine {
namespace {

float Wave(float phase) {
    return std::sin(2 * kPi * phase);
}

/// Rises smoothly from 0 to 1 between two phases.
float Ramp(float phase, float start, float end) {
    return glm::smoothstep(start, end, phase);
}

// Goes from 0 to 1 but passes 1 on the way, with a peak of about 1.12 at progress 0.56.
float Overshooting(float progress) {
    constexpr float kOvershoot = 1.9f;
    const float rest = progress - 1;
    return 1 + rest * rest * ((kOvershoot + 1) * rest + kOvershoot);
}

/// A finger that hovers at `down` 0 and touches `point` at 1.
void Finger(Brush& brush, Vec2 point, float down) {
    brush.Pose(point + Vec2(22, -30) * (1 - down), 8 * down, 1.08f - 0.16f * down);
}

void Pulse(const Motion& motion, float phase, Brush& brush) {
    brush.Pose(Vec2(0), 0, 1 + 0.045f * motion.amount * Wave(phase));
}

void Spin(const Motion& motion, float phase, Brush& brush) {
    brush.Pose(Vec2(0), -360 * motion.amount * phase, 1);
}

void Bob(const Motion& motion, float phase, Brush& brush) {
    brush.Pose({0, 12 * motion.amount * Wave(phase)}, 0, 1);
}

void Wiggle(const Motion& motion, float phase, Brush& brush) {
    brush.Pose(Vec2(0), 9 * motion.amount * Wave(phase * 6) * (1 - Ramp(phase, 0.1f, 0.5f)), 1);
}

// Unseen for the first 35% of the period. A spread of 0.25 then gives 0.3 + 0.7 * 0.5 = 0.65 of
// the amount in size.
void Ripple(const Motion& motion, float phase, Brush& brush) {
    const float spread = InverseLerp(0.35f, 1, phase);
    brush.Pose(Vec2(0), 0, (0.3f + 0.7f * std::sqrt(spread)) * motion.amount);
    brush.tint.a *= spread > 0 ? 1 - spread * spread : 0;
}

void Tap(const Motion& /*motion*/, float phase, Brush& brush) {
    Finger(brush, Vec2(0), Ramp(phase, 0.1f, 0.35f) - Ramp(phase, 0.5f, 0.9f));
}

void Hold(const Motion& /*motion*/, float phase, Brush& brush) {
    Finger(brush, Vec2(0), Ramp(phase, 0.05f, 0.2f) - Ramp(phase, 0.88f, 1));
}

void Drag(const Motion& motion, float phase, Brush& brush) {
    Finger(brush, motion.travel * 0.5f * Wave(phase), 1);
}

// The finger is down at 0.25 before it travels and lifts after 0.75; the fade at both ends hides
// its jump back to the start.
void Swipe(const Motion& motion, float phase, Brush& brush) {
    Finger(brush, motion.travel * Ramp(phase, 0.25f, 0.75f), Ramp(phase, 0.05f, 0.25f) - Ramp(phase, 0.75f, 0.95f));
    brush.tint.a *= Ramp(phase, 0, 0.1f) - Ramp(phase, 0.85f, 1);
}

}  // namespace

void Flourish::Restart() {
    shownAt = Time::UnscaledNow();
}

float Flourish::Age() const {
    return static_cast<float>(Time::UnscaledNow() - shownAt) - delay;
}

void PopIn::BindWidget(Binder& settings) {
    Flourish::BindWidget(settings);
    settings.Value("seconds", seconds);
    settings.Value("scale", startScale);
    settings.Value("from", from);
}

// The peak follows from kOvershoot in Overshooting and must change with it. A start of 0.5 reaches
// 0.5 + 0.5 * 1.1208 = 1.06 at most; a start above 1 is itself the largest.
float PopIn::LargestScale() const {
    // Where the overshoot turns back.
    constexpr float kPeak = 1.1208f;
    return std::max({1.0f, startScale, startScale + (1 - startScale) * kPeak});
}

std::optional<PopIn::Look> PopIn::Popping() const {
    if (Age() >= seconds) return std::nullopt;
    // During the delay the age is negative and the alpha comes out as 0, so the object stays
    // unseen until it pops.
    const float progress = InverseLerp(0, seconds, Age());
    const float arrival = Overshooting(progress);
    return Look{from * (1 - arrival), startScale + (1 - startScale) * arrival, Ramp(progress, 0, 0.4f)};
}

void PopIn::Restyle(Brush& brush) const {
    const std::optional<Look> look = Popping();
    if (!look) return;
    brush.Pose(look->offset, 0, look->scale);
    brush.tint.a *= look->alpha;
}

void Motion::BindWidget(Binder& settings) {
    Flourish::BindWidget(settings);
    movement = Pulse;
    settings.Choice<Movement>("kind", movement,
                              {{"pulse", Pulse},
                               {"spin", Spin},
                               {"bob", Bob},
                               {"wiggle", Wiggle},
                               {"ripple", Ripple},
                               {"tap", Tap},
                               {"hold", Hold},
                               {"drag", Drag},
                               {"swipe", Swipe}});
    settings.Value("period", period);
    settings.Value("amount", amount);
    settings.Value("travel", travel);
}

void Motion::Restyle(Brush& brush) const {
    // Waits at phase 0 during the delay. An age of 5 with a period of 2 gives phase 0.5.
    if (period > 0) movement(*this, Repeat(std::max(Age(), 0.0f) / period, 1), brush);
}

}  // namespace Engine
