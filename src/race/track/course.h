#pragma once

#include "engine/path/spline.h"
#include "engine/prelude.h"

/// A part of a course. It eases into its turn and its rise, and out of them again.
struct Stretch {
    float length = 0;
    float turn = 0;  ///< Degrees to the right.
    float rise = 0;
};

/// [length], [length, turn] or [length, turn, rise].
void Read(const Data& data, Stretch& stretch);

/// The line that a list of stretches draws, from the origin along +z.
struct Course {
    explicit Course(const std::vector<Stretch>& stretches);

    std::vector<PathPoint> points{PathPoint{}};
    float heading = 0;  ///< At its end, in degrees.
};
