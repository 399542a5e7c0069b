#pragma once

#include "engine/prelude.h"
#include "engine/render/mesh.h"

namespace project::climber {

/// Both lanes along a track's profile, to be shown with the level's texture.
MeshPtr PlatformMesh(const std::vector<Vec2>& profile);
/// The solid ground below one piece of the profile, across both lanes.
MeshPtr GroundBlock(Vec2 from, Vec2 to);

}  // namespace project::climber
