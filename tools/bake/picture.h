#pragma once

#include "bake/recipe.h"

namespace Bake {

/// Straight-alpha RGBA pixels, top row first.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgba;
};

/// Draws an SVG document at its own size: all of it, or only the element with the id `only`.
Picture DrawSvg(std::string_view svg, const std::string& only = {});

std::string EncodePng(const Picture& picture);

/// `NAME.svg` becomes `NAME.png`.
Outputs BakePicture(const std::string& source);

/// Each top-level `<g id="ID">` of `NAME.sheet.svg` becomes `NAME/ID.png`, drawn alone on the sheet's canvas.
/// A top-level `<svg id="ID" width= height=>` brings a canvas of its own.
Outputs BakePictureSheet(const std::string& source);

}  // namespace Bake
