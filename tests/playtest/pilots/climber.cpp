/*
 * Races by drawing circles on a pad: on each pass the player's x is checked against the track's
 * tunnel stretches, and a new circle is drawn when the radius that suits it changes. Play looks up
 * the player and the track once before its loop, so both must exist by then and last until the
 * finish.
 */
#include "playtest/pilots/climber.h"

#include "engine/render/camera.h"
#include "minigames/climber/race/player_controller.h"
#include "minigames/climber/race/track.h"

namespace Playtest::Climber {
namespace {

using project::climber::PlayerController;
using project::climber::Track;

constexpr int kCircleFrames = 30;
constexpr float kLookAhead = 6;    ///< Time to draw before the roof comes.
constexpr float kTailRoom = 0.5f;  ///< By the time a circle is drawn, the back wheels are out as well.

// Both margins are distances along x: a tunnel from 20 to 30 asks for the small wheel while x is
// between 14 and 30.5.
float WheelFor(const Track& track, float x) {
    const bool tunnel = std::ranges::any_of(track.Stretches(), [x](const Track::Stretch& stretch) {
        return stretch.kind == Track::Kind::Tunnel && x > stretch.from - kLookAhead && x < stretch.to + kTailRoom;
    });
    return tunnel ? kSmallWheel : kLargeWheel;
}

}  // namespace

Vec2 PadCenter() {
    Object* pad = FindObject("drawArea");
    if (!pad) throw Failure("there is nothing to draw on");
    return pad->GetInChildren<Camera>()->WorldToScreenPoint(pad->Position());
}

void DrawCircle(Driver& driver, float radius) {
    const Vec2 center = PadCenter();
    driver.Press(center + Vec2(0, radius));
    for (int frame = 1; frame <= kCircleFrames; ++frame) {
        // Angle 0 is the top of the circle, where the finger went down; steps of 12 degrees bring
        // frame 30 back there, so the stroke closes before the release.
        const float angle = 2 * kPi * static_cast<float>(frame) / kCircleFrames;
        driver.Move(center + Vec2(std::sin(angle), std::cos(angle)) * radius);
    }
    driver.Release();
}

void Play(Driver& driver) {
    if (FindObject("store")) {
        driver.Wait(0.5f);
        driver.Click("crossButton");
        driver.Wait(1);
    }
    const PlayerController& player = *PlayerController::Instance;
    const Track& track = *FindComponent<Track>();
    for (float drawn = 0; !player.IsReachedFinishLine(); driver.Frame()) {
        const float wanted = WheelFor(track, player.Self().Position().x);
        // The exchange stores the new radius and yields the old one, so a circle is drawn on a
        // change alone; the initial 0 matches neither radius and forces the first one.
        if (std::exchange(drawn, wanted) != wanted) DrawCircle(driver, wanted);
    }
    if (FindObject("loosePanel")) throw Failure("the rival reached the finish first");
    driver.Until("winPanel", 3);
}

}  // namespace Playtest::Climber
