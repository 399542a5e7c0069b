/*
 * Chooses how a source is baked from the ending of its name. The table pairs endings with
 * functions, some of which pass the content through unchanged, and KindOf searches it.
 */
#include "bake/recipe.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "bake/picture.h"
#include "bake/sound/sound.h"
#include "bake/video/clip.h"
#include "bake/voxel/building.h"

namespace Bake {
namespace {

Outputs CheckJson(const std::string& source) {
    // Parsed only so that malformed JSON throws; the output is the source text with its formatting
    // intact.
    [[maybe_unused]] const Json parsed = Json::parse(source);
    return {{".json", source}};
}

constexpr RecipeKind kKinds[] = {
    {".svg", BakePicture},
    {".sheet.svg", BakePictureSheet},
    {".sound.json", BakeSound},
    {".sounds.json", BakeSoundBank},
    {".songs.json", BakeSongs},
    {".vox.json", BakeBuilding},
    {".video.json", BakeVideo},
    {".json", CheckJson},
    {".txt",
     [](const std::string& source) {
         return Outputs{{".txt", source}};
     }},
    {".ttf",
     [](const std::string& source) {
         return Outputs{{".ttf", source}};
     }},
    {".otf",
     [](const std::string& source) {
         return Outputs{{".otf", source}};
     }},
};

}  // namespace

const RecipeKind& KindOf(std::string_view fileName) {
    const RecipeKind* best = nullptr;
    for (const RecipeKind& kind : kKinds) {
        // `a.sheet.svg` fits both `.svg` and `.sheet.svg`; the longer one wins, so the table's
        // order does not matter.
        if (fileName.ends_with(kind.ending) && (!best || kind.ending.size() > best->ending.size())) best = &kind;
    }
    if (!best) throw std::runtime_error("no kind of recipe has this ending");
    return *best;
}

}  // namespace Bake
