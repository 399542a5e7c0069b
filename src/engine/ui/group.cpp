/*
 * Changes the brush that the tree drawing then passes by value to the object's content and
 * children, so nested groups add up without touching their siblings.
 */
#include "engine/ui/group.h"

namespace Engine {

void Group::BindWidget(Binder& settings) {
    settings.Value("opacity", opacity);
    settings.Value("tint", tint);
    settings.Value("grey", grey);
    settings.Value("clip", clip);
    settings.Value("touchable", touchable);
}

void Group::CopyFrom(const Component& original) {
    const auto& from = static_cast<const Group&>(original);
    opacity = from.opacity;
    tint = from.tint;
    grey = from.grey;
    clip = from.clip;
    touchable = from.touchable;
}

void Group::Restyle(Brush& brush) const {
    // Alphas multiply: opacity 0.5 with a tint alpha of 0.5 leaves a quarter of the alpha from
    // above.
    brush.tint = brush.tint * tint.WithAlpha(tint.a * Clamp01(opacity));
    brush.grey = brush.grey || grey;
    if (clip) brush.ClipTo(GetRect().LocalArea());
}

bool Group::AdmitsPointer(Vec2 local) const {
    return touchable && (!clip || GetRect().LocalArea().Contains(local));
}

}  // namespace Engine
