#pragma once

#include "frame/sound_manager.h"

/// What the tap meter's value earns at the end of the ramp.
struct JumpRating {
    float from;  ///< The lowest value that earns it.
    const char* word;
    float endJumpHeight;
    float endJumpTime;
    Vec2 curvedDistance;  ///< Past the first landing point: towards -x and +z.
    Vec2 straightDistance;
    int tiles;
    AudioClipPtr SoundManager::*clip;
    bool keepsGradient;
};

const JumpRating& RateJump(float meter);

/// The colour that the n-th counted tile takes; none past the last that has one.
std::optional<Color> TileColor(int n);
