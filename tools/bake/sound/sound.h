#pragma once

#include <functional>

#include "bake/fields.h"
#include "bake/recipe.h"
#include "bake/sound/samples.h"

namespace Bake {

/// `NAME.sound.json` becomes `NAME.wav`.
Outputs BakeSound(const std::string& source);

/// Each recipe KEY of `NAME.sounds.json` becomes `NAME/KEY.wav`.
Outputs BakeSoundBank(const std::string& source);

/// Each song KEY of `NAME.songs.json` becomes the stereo loop `NAME/KEY.ogg`, which the game streams as it plays.
Outputs BakeSongs(const std::string& source);

/// The mastered left and right channels of the song `name` of a `.songs.json` file, before they are encoded.
std::vector<Track> MixSong(const std::string& source, const std::string& name);

/// One file with the `extension` for each field of `recipes`, rendered in parallel. A name that starts with "_" is
/// only for reuse.
Outputs BakeEach(const Json& recipes, std::string_view extension,
                 const std::function<std::string(const Json&)>& render);

/// Hands `read` each of a recipe's "layers", or the recipe itself when it is its own only layer.
void ForEachLayer(Fields& recipe, const std::function<void(Fields&)>& read);

}  // namespace Bake
