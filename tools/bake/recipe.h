#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Bake {

/// One baked file. The source `ui/icons.sheet.svg` and the suffix "/coin.png" make `ui/icons/coin.png`.
struct Output {
    std::string suffix;
    std::string bytes;
};

using Outputs = std::vector<Output>;

/// A kind of source file, known by the ending of its name.
struct RecipeKind {
    std::string_view ending;
    /// Turns a source's content into files, on any thread. It throws on bad content; the caller names the file.
    Outputs (*bake)(const std::string& source);
};

/// The kind with the longest ending that fits `fileName`. Throws when there is none.
const RecipeKind& KindOf(std::string_view fileName);

}  // namespace Bake
