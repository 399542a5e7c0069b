#pragma once

#include "bake/sound/samples.h"

namespace Bake {

/// Adds repeats `seconds` apart, each `feedback` times as loud as the last and a little duller.
void AddEcho(Track& track, float seconds, float feedback);

/// Only the reflections of a small bright hall. Two sides that differ (0 and 1) make it wide.
Samples Reverberate(const Track& track, int side = 0);

/// Takes away rumble and the harsh top.
void Soften(Track& track);

/// The level of the loudest tenth of a second, weighted roughly as the ear does, as a share of full scale.
float Loudness(const Samples& samples);

}  // namespace Bake
