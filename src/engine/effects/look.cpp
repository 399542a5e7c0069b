/*
 * Reads an effect's look from its settings and works out its colour at a point of its life or
 * length. Bind turns lists of keys into curves, and a curve without keys keeps its default.
 */
#include "engine/effects/look.h"

namespace Engine {
namespace {

template <class T>
std::vector<T> ReadKeys(const Data& data) {
    auto keys = data.As<std::vector<T>>();
    if (keys.empty()) data.Fail("expected at least one value");
    return keys;
}

}  // namespace

Color EffectLook::ColorAt(Color base, float t) const {
    const Vec4 factor = tint.At(t);
    // The tint's own opacity counts as well: 0.5 there and 0.5 in `alpha` leave a quarter of the
    // base's.
    return base * Color{factor.x, factor.y, factor.z, factor.w * alpha.At(t).x};
}

void EffectLook::Bind(Binder& settings) {
    settings.Value("color", color);
    if (const Data keys = settings.Take("gradient")) tint = Gradient(ReadKeys<Color>(keys));
    if (const Data keys = settings.Take("fade")) alpha = Curve::Even(ReadKeys<Vec4>(keys));
    if (const Data keys = settings.Take("grow")) size = Curve::Even(ReadKeys<Vec4>(keys));
    settings.Value("texture", material.texture);
    settings.Value("order", material.order);
    // False leaves the blend as it stands.
    if (const Data additive = settings.Take("additive"); additive && additive.As<bool>()) {
        material.blend = Blend::Additive;
    }
}

Curve Gradient(const std::vector<Color>& colors) {
    std::vector<Vec4> values;
    for (const Color& color : colors) values.emplace_back(color.r, color.g, color.b, color.a);
    return Curve::Even(values);
}

}  // namespace Engine
