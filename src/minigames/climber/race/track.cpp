/*
 * Turns the level's list of stretches into one outline of points, then into colliders and scenery.
 * Bind lays the outline from left to right, each stretch beginning where the last one ended.
 * OnCreate later reads those points, so the outline must be complete by then.
 */
#include "minigames/climber/race/track.h"

#include "engine/physics/physics.h"
#include "minigames/climber/race/track_mesh.h"

namespace project::climber {
namespace {

const Vec2 kStart{-14, -0.75f};  ///< The ground under the vehicles.
constexpr float kRunUp = 14;     ///< Level ground behind the start.
constexpr float kRunOut = 5;     ///< And beyond the finish.
constexpr float kTunnelPiece = 2;
constexpr float kGrip = 1.6f;

}  // namespace

void Track::Bind(Binder& settings) {
    settings.Required("scenery", scenery);
    // The outline begins at x = -28 and runs level to the start at x = -14.
    profile = {kStart - Vec2(kRunUp, 0), kStart};
    for (const Data& stretch : settings.Take("stretches").Items()) AddStretch(stretch);
    // Taken before the run-out is added, so the ground goes on for 5 units past the finish.
    finish = profile.back();
    Go(kRunOut, 0);
}

void Track::AddStretch(const Data& data) {
    using enum Kind;
    data.AllowOnly({"kind", "count", "run", "rise", "width"});
    const Kind kind = data["kind"].Choice<Kind>(
        {{"flat", Flat}, {"slope", Slope}, {"steps", Steps}, {"gaps", Gaps}, {"bumps", Bumps}, {"tunnel", Tunnel}});
    const float run = kind == Tunnel ? kTunnelPiece : data.Get<float>("run");
    const float rise = data.Get("rise", 0.0f);
    const float from = profile.back().x;
    // One mouth for the whole tunnel, at its entrance; the loop below adds a piece for each count.
    if (kind == Tunnel) tunnelMouths.push_back(profile.back());

    for (int i = 0, count = data.Get("count", 1); i < count; ++i) {
        switch (kind) {
            case Tunnel:
                tunnelPieces.push_back(profile.back());
                [[fallthrough]];
            case Flat:
            case Slope:
                Go(run, rise);
                break;
            case Steps:
                // The riser comes before the tread: 3 steps with run 2 and rise 0.5 climb 1.5 over
                // 6 units.
                Go(0, rise);
                Go(run, 0);
                break;
            case Gaps:
                // Goes to the gap's floor and back up, so the height ends unchanged. With rise -1,
                // width 2 and run 3, each gap takes 5 units along x.
                Go(0, rise);
                Go(data.Get<float>("width"), 0);
                Go(0, -rise);
                Go(run, 0);
                break;
            case Bumps:
                Go(run / 2, rise);
                Go(run / 2, -rise);
                break;
        }
    }
    stretches.push_back({kind, from, profile.back().x});
}

void Track::OnCreate() {
    for (std::size_t i = 0; i + 1 < profile.size(); ++i) {
        // A riser has no width to stand on. The exact comparison holds because Go adds 0 to x for
        // risers.
        if (profile[i].x == profile[i + 1].x) continue;
        auto& ground = Object::Create("ground", &Self()).Add<Collider>();
        ground.SetMesh(GroundBlock(profile[i], profile[i + 1]), true);
        ground.SetSurface(kGrip, 0);
    }
    for (const Vec2 place : tunnelPieces) Spawn("climber/parts/tunnel", &Self()).SetLocalPosition({place, 0});
    for (const Vec2 place : tunnelMouths) Spawn("climber/parts/tunnel_mouth", &Self()).SetLocalPosition({place, 0});
    Spawn(scenery, &Self());
}

}  // namespace project::climber
