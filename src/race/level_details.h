#pragma once

#include "engine/prelude.h"

class Player;

/// The settings on the root of every level template.
class Leveldetails : public Component {
public:
    /// `EnableBot` of a level that has not been created.
    static bool WantsBot(const std::string& levelId);

    void Bind(Binder& settings) override;
    void OnFirstFrame() override;

    int cap = 46;  ///< Pickups count only up to this many parts.
    int sky = 0;
    int fogColor = 0;
    int vehicleSet = 0;
    int cam = 0;        ///< 1 puts the camera straight behind the racer.
    int pathStyle = 0;  ///< 1 is a straight track, driven under physics.
    bool EnableBot = false;
    bool IsFlyingLevel = false;
    bool IsFloatingLevel = false;
    int FloatingLevelType = 0;

private:
    void ChooseBody(Player& racer) const;
};
