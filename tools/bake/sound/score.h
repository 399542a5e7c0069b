#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/fields.h"
#include "bake/sound/notes.h"

namespace Bake {

/// A step of a pattern, timed in bars from the song's start, with the chord that it falls on.
struct ScoreStep {
    Step step;
    Chord chord;
};

/// A song written out from first bar to last.
struct Score {
    int bars = 0;
    std::map<std::string, std::vector<ScoreStep>> parts;  // by instrument
};

/// Reads a song's "sections" and their "order". A part's pattern may be the name of one of `patterns`.
Score ReadScore(Fields& song, const Json& patterns);

}  // namespace Bake
