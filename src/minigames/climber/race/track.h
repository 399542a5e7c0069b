#pragma once

#include "engine/prelude.h"

namespace project::climber {

/// A level: the side view of its ground, laid along x from a list of stretches, and the scenery around it.
class Track : public Component {
public:
    enum class Kind { Flat, Slope, Steps, Gaps, Bumps, Tunnel };

    struct Stretch {
        Kind kind = Kind::Flat;
        float from = 0;  ///< Along x.
        float to = 0;
    };

    void Bind(Binder& settings) override;
    /// Builds the colliders and the scenery: levels that stay hidden cost nothing.
    void OnCreate() override;

    /// The ground's outline from left to right. Upright pieces are risers.
    const std::vector<Vec2>& Profile() const { return profile; }
    const std::vector<Stretch>& Stretches() const { return stretches; }
    Vec3 Finish() const { return {finish, 0}; }

private:
    void AddStretch(const Data& data);
    void Go(float run, float rise) { profile.push_back(profile.back() + Vec2(run, rise)); }

    std::vector<Vec2> profile;
    std::vector<Stretch> stretches;
    std::vector<Vec2> tunnelPieces;  ///< Where each begins on the ground.
    std::vector<Vec2> tunnelMouths;
    Vec2 finish{0};
    Data scenery;
};

}  // namespace project::climber
