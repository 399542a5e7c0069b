/*
 * Moves a racer or a chased car along the track and changes its speed. OnFrame first waits for GM
 * to have a path, and TakePath then settles the way of travel. FollowCurve places the root by
 * distanceTravelled alone; DriveStraight pushes it forward with the body under physics, and
 * changes over to placing by distance at the finish line. The player's pace lives in speed and a
 * bot's in BotSpeed.
 */
#include "race/racer/race_path_follower.h"

#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "race/gm.h"
#include "race/level_details.h"
#include "race/racer/collsions.h"
#include "race/racer/player.h"

namespace {

// Where a racer with a rider starts on a curved path, measured along it.
constexpr float kStartDistance = 0.65f;
constexpr float kSlowestStride = 0.4f;  // The running animation's speed at a standstill.

}  // namespace

void RacePathFollower::Bind(Binder& settings) {
    settings.Choice("players", players, {{"Bot", Players::Bot}, {"Player", Players::Player}});
    settings.Value("endOfPathInstruction", endOfPathInstruction);
    settings.Value("BotSpeed", BotSpeed);
    settings.Value("MaxSpeed", MaxSpeed);
    settings.Value("MinSpeed", MinSpeed);
    settings.Value("IncreazseMultiplier", IncreazseMultiplier);
    // The buttons are linked for the player only, so Nexts and Retrys belong to the player's
    // follower.
    if (players == Players::Bot) return;
    settings.Link("Next", Next);
    settings.Link("Retry", Retry);
    settings.Link("TimeText", TimeText);
}

void RacePathFollower::OnCreate() {
    player = Self().GetInChildren<Player>();
    c = Self().GetInChildren<Collsions>();
}

void RacePathFollower::OnFrame() {
    if (!path) TakePath();
    if (!path || GM::Instance().EndGame) return;
    m_FollowerType == FollowerType::Curved ? FollowCurve() : DriveStraight();
}

void RacePathFollower::TakePath() {
    // Behind the bonus offer there is no track yet, so this cannot be left to the first frame.
    const GM& gm = GM::Instance();
    path = gm.Path;
    if (!path) return;
    path->updated.Subscribe(this, &RacePathFollower::OnPathChanged);

    // A follower without Collsions stays on the curve, because SetUnderPhysics works on that
    // object's body.
    if (players == Players::Bot && c && gm.currentLvlPrefab->Require<Leveldetails>().pathStyle != 0) {
        m_FollowerType = FollowerType::Straight;
    }
    if (m_FollowerType == FollowerType::Straight) {
        SetUnderPhysics(true);
    } else if (player) {
        distanceTravelled = kStartDistance;
    } else {
        OnPathChanged();  // A chased car sets off from where it stands.
    }
}

void RacePathFollower::FollowCurve() {
    if (players == Players::Player) {
        StandIfStopped(speed);
        Throttle();
    } else if (GM::Instance().StartGame && !(c && c->GameEnd)) {
        // A bot already faster than MaxSpeed skips this and keeps its pace, as Accelerate would
        // slow it down.
        if (BotSpeed <= MaxSpeed) Accelerate(BotSpeed);
        Advance(BotSpeed);
    } else if (c && c->GameEnd) {
        // BotSpeed is not lowered here; the bot stays where it is, and the running animation ends
        // once its pace is zero.
        StandIfStopped(BotSpeed);
        return;
    }
    Advance(speed);
}

void RacePathFollower::DriveStraight() {
    const GM& gm = GM::Instance();
    if (players == Players::Bot && (!gm.StartGame || player->Pause || c->GameEnd)) return;
    // A reference, so that Accelerate below changes the stored speed and not a copy.
    float& pace = players == Players::Player ? speed : BotSpeed;

    // A bot that crosses the line first must not meet the ramp under gravity.
    if (!gm.FinishLineReached && player->IsEnabled()) {
        Self().Translate(kForward * (pace * Time::Delta()));
        KeepBodyAbreast();
    } else {
        // distanceTravelled was not kept up while driving straight, so it is taken once from the
        // present position. Without this the racer would jump back to a stale distance.
        if (!std::exchange(joinedPath, true)) OnPathChanged();
        SetUnderPhysics(false);
        Advance(pace);
    }
    players == Players::Player ? Throttle() : Accelerate(pace);
}

void RacePathFollower::Throttle() {
    if (Input::PointerHeld() && GM::Instance().IsRacing() && !player->Pause) {
        Accelerate(speed);
    } else if (speed >= MinSpeed) {
        speed -= IncreazseMultiplier * Time::Delta();
    }
}

void RacePathFollower::Accelerate(float& pace) {
    // Near the top speed the pace may overshoot by one frame's gain and is taken down again on the
    // next, so it hovers around MaxSpeed.
    if (pace > MaxSpeed) {
        pace -= IncreazseMultiplier * Time::Delta();
        return;
    }
    pace += IncreazseMultiplier * Time::Delta();
    if (!player) return;
    Animator& rider = *player->PlayerCharAnim;
    if (!rider.GetBool("slide")) rider.SetBool("Run", true);
    // The legs keep time with the pace up to normal speed: 0.3 plays at 0.7, and from 0.6 upwards
    // it stays at 1.
    rider.speed = std::min(pace + kSlowestStride, 1.0f);
}

// Also lifts a negative pace to zero. It needs a rider, so it must not be reached for a chased
// car.
void RacePathFollower::StandIfStopped(float& pace) {
    if (pace > 0) return;
    pace = 0;
    player->PlayerCharAnim->SetBool("Run", false);
}

void RacePathFollower::Advance(float pace) {
    distanceTravelled += pace * Time::Delta();
    path->Place(Self(), distanceTravelled, endOfPathInstruction);
}

void RacePathFollower::KeepBodyAbreast() {
    // A slope pushes the body back as well as up, and with nothing to rub it off that push would last: the body would
    // fall behind its root, crawl up a ramp and drop into the gap after it.
    auto& body = c->Self().Require<Body>();
    if (body.IsKinematic()) return;
    const Vec3 ahead = Self().Forward();
    const Vec3 velocity = body.Velocity();
    // Takes out only the part of the velocity along the road and keeps the rest: with ahead (0, 0,
    // 1), a velocity of (0, 3, -2) becomes (0, 3, 0).
    body.SetVelocity(velocity - ahead * glm::dot(velocity, ahead));
    // Negative when the body lags: with the root at z 10 and the body at 9.5 this is -0.5, and
    // subtracting it moves the body to 10.
    const float behind = glm::dot(c->Self().Position() - Self().Position(), ahead);
    c->Self().SetPosition(c->Self().Position() - ahead * behind);
}

void RacePathFollower::SetUnderPhysics(bool on) {
    auto& body = c->Self().Require<Body>();
    c->Self().Require<Collider>().SetTrigger(!on);
    body.useGravity = on;
    body.SetKinematic(!on);
}

// A distance along the old shape means nothing on a new one, so it is measured again from where
// the root stands.
void RacePathFollower::OnPathChanged() {
    distanceTravelled = path->ClosestDistance(Self().Position());
}

// The button is taken by value because the routine still needs it after the call has returned.
Routine RacePathFollower::ShowSoon(Ref<Object> button) {
    co_await Seconds(0.3f);
    button->Show();
}
