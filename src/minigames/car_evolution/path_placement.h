#pragma once

#include "engine/prelude.h"

namespace CarEvolution {

/// Stands a piece of a level on the level's track, by its distance along it and its offset to the right, so that a
/// level file says where things are in the track's own terms.
class PathPlacement : public Component {
public:
    void Bind(Binder& settings) override;
    void OnCreate() override;

private:
    float distance = 0;
    float offset = 0;  ///< To the right of the track's middle.
};

}  // namespace CarEvolution
