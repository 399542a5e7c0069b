#pragma once

#include <string>

#include "bake/sound/samples.h"

namespace Bake {

/// Finishes one or two channels as a 16-bit WAV file: softened, a one-shot trimmed to end in silence, and brought to
/// `loudness` (dB below full scale), or as near to it as the peaks allow. Throws when there is nothing to hear.
std::string MasterWav(std::vector<Track> channels, float loudness);

}  // namespace Bake
