#pragma once

#include <span>

#include "engine/math/math.h"
#include "engine/render/draw_list.h"
#include "engine/render/texture.h"

namespace Engine {

/// Of the rows of `drawn`, those that the sky may still show in once `opaque` is drawn through `worldToClip` into
/// the viewport `region`: the rows that a flat, convex mesh of one or two triangles, such as the ground, fills from
/// side to side are left out. The sky is drawn last, behind everything, so its pixels there would all be hidden.
/// Nothing where every row is filled.
PixelRegion SkyRows(std::span<const DrawItem> opaque, const Mat4& worldToClip, PixelRegion region, PixelRegion drawn);

}  // namespace Engine
