// The ending of a chase level: catch both cars, or be caught by an obstacle.

#include "engine/physics/collider.h"
#include "race/gm.h"
#include "race/racer/collsions.h"

namespace {

// Ends a chase level in one of two ways, and only for the racer marked Players::Player. Touching
// an obstacle ends the game and retries through Reloads(). Touching a chased car lifts its wreck
// under a short slow motion, and the last catch starts PlayParticel(), which shows the end scene
// and moves on through Reload().
constexpr int kCarsToCatch = 2;

void MoveCamera(Vec3 position, Vec3 rotation, float seconds) {
    Tweens::MoveLocal(GM::Instance()._camera, position, seconds);
    Tweens::RotateLocal(GM::Instance()._camera, rotation, seconds);
}

}  // namespace

void Collsions::HitChaseObstacle(Collider& obstacle) {
    assembling = false;
    if (p->players != Players::Player) return;
    p->TimeText->Hide();
    obstacle.SetEnabled(false);
    if (s) {
        Tweens::RotateLocal(s->Self(), {12.11f, 67.93f, -199}, 1);
        Tweens::MoveLocalY(s->Self(), 1, 1);
    }
    Tweens::Jump(Self(), Self().Position(), 0.5f, 1, 1);
    Start(Reloads());
    fade->Show();
    Hear(&SoundManager::fail);
    finishSoundOff();
    GM::Instance().GameOver();
}

void Collsions::HitChasedCar(Collider& car) {
    if (p->players != Players::Player) return;
    ++i;
    auto& follower = *car.Self().GetInParent<RacePathFollower>();
    Object& chased = follower.Self();
    chased.Child(1).Show();
    // Off at once, so the same car cannot be counted twice towards kCarsToCatch.
    car.SetEnabled(false);
    Start(SlowMo());
    follower.SetEnabled(false);

    Object& wreck = chased.Child(0);
    Tweens::Move(wreck, {wreck.Position().x, 4, wreck.Position().z - 2}, 15);
    wreck.Require<MySDK::SimpleRotator>().SetEnabled(true);
    chased.Destroy(3);
    // With the count at 1 the chase goes on; the hit that makes it 2 falls through to the ending.
    if (i != kCarsToCatch) return;
    Self().Require<Collider>().SetEnabled(false);
    Start(PlayParticel());
}

Routine Collsions::SlowMo() {
    MoveCamera({4.420002f, 2.15f, 2.300004f}, {10.881f, -110.201f, 0}, 0.1f);
    Time::SetSlowMotion(0.2f);
    co_await Seconds(0.2f);
    MoveCamera({0, 2.15f, -4.01f}, {10.881f, 0, 0}, 0.2f);
    Time::SetSlowMotion(1);
}

Routine Collsions::PlayParticel() {
    fade->Show();
    co_await Seconds(0.8f);
    GM& gm = GM::Instance();
    finishSoundOff();
    gm.GameOver();
    gm.EndScene->Show();
    // Detached first, so that the local position and angles set below are no longer relative to
    // the moving racer.
    gm._camera->SetParent(nullptr);
    if (gm.cameraSet != 1) {
        gm._camera->SetLocalPosition({-41.6f, 4.7f, 37.94485f});
        gm._camera->SetLocalEuler({10.862f, -22.881f, -3.405f});
    }
    p->TimeText->Hide();
    Start(Reload());
}

Routine Collsions::Reload() {
    co_await Seconds(2);
    p->Start(p->Nexts());
}

Routine Collsions::Reloads() {
    co_await Seconds(0.2f);
    p->Start(p->Retrys());
    p->TimeText->Hide();
}
