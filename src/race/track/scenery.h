#pragma once

#include "engine/prelude.h"

/// Plants a theme's props on both sides of all that a racer travels, each row at its own spacing and never within
/// its nearest distance of any part of the way, so that curves that double back stay clear too. The props are
/// merged into one model for each stretch of the way, which is drawn or left out as a whole. A level grows the same
/// scenery every time, and takes nothing from the game's chance.
void PlantScenery(Object& level, const Data& rows, const std::vector<Vec3>& way);
