#pragma once

#include <string>

#include "bake/sound/samples.h"

namespace Bake {

/// Finishes one or two channels: softened, a one-shot trimmed to end in silence, and brought to `loudness` (dB below
/// full scale), or as near to it as the peaks allow. Throws when there is nothing to hear.
std::vector<Track> Master(std::vector<Track> channels, float loudness);

/// Mastered channels as a 16-bit WAV file, which a short sound is played from whole.
std::string EncodeWav(const std::vector<Track>& channels);

/// Mastered channels as an Ogg Vorbis file, which music is streamed from as it plays. The same channels always make the
/// same bytes.
std::string EncodeVorbis(const std::vector<Track>& channels);

}  // namespace Bake
