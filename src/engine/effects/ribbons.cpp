/*
 * Draws strips through rows of knots, turned to the camera or lying flat. Ribbon::Draw sets two
 * vertices at each knot and stitches them to the pair before where the knot is joined. Trail keeps
 * its knots between frames and ages them, while LineRenderer makes new ones from its points at
 * each Submit. In both, a knot's `t` picks its width, colour and place in the texture.
 */
#include "engine/effects/ribbons.h"

#include "engine/core/time.h"
#include "engine/shapes/modifiers.h"

namespace Engine {

void Ribbon::Bind(Binder& settings) {
    settings.Value("width", width);
    settings.Value("flat", flat);
    look.Bind(settings);
    look.material.decal = flat;
}

void Ribbon::Draw(std::span<const Knot> knots, const View& view, DrawList& list) {
    if (knots.size() < 2) return;
    const float halfWidth = width * std::abs(Self().WorldScale().x) / 2;
    MeshData geometry;
    for (std::size_t i = 0; i < knots.size(); ++i) {
        const Knot& knot = knots[i];
        // `joined` tells of the link to the knot before, so the link ahead is read from the next
        // knot.
        const bool hasBefore = i > 0 && knot.joined, hasAfter = i + 1 < knots.size() && knots[i + 1].joined;
        // Runs from the neighbour before to the one after, which evens out corners. At an end or a
        // gap the knot itself stands in for the missing neighbour.
        const Vec3 along = knots[hasAfter ? i + 1 : i].position - knots[hasBefore ? i - 1 : i].position;
        // An orthographic camera sees every knot along the same direction.
        const Vec3 eye = view.lens.orthographic ? -view.Forward() : view.position - knot.position;
        const Vec3 side = Normalized(glm::cross(flat ? kUp : eye, along)) * (halfWidth * look.size.At(knot.t).x);
        const Color32 color = Pack(look.ColorAt(look.color, knot.t));
        geometry.vertices.push_back({knot.position - side, kUp, {0, 1 - knot.t}, color});
        geometry.vertices.push_back({knot.position + side, kUp, {1, 1 - knot.t}, color});
        if (hasBefore) Shapes::StitchGrid(geometry, 2, 2);
    }
    if (geometry.indices.empty()) return;
    mesh.Set(std::move(geometry));
    list.AddEffect(mesh, look.material);
}

void Trail::Bind(Binder& settings) {
    // Set before the look is bound, so that "fade" can replace this fading towards the tail.
    look.alpha = Curve::Even({Vec4(1), Vec4(0)});
    Ribbon::Bind(settings);
    settings.Value("time", time);
    if (time <= 0) settings.Take("time").Fail("expected a time above 0");
    settings.Value("spacing", spacing);
    settings.Value("emitting", emitting);
}

void Trail::OnLateFrame() {
    for (Knot& knot : knots) knot.t += Time::Delta() / time;
    // One spent knot stays, so that the tail fades out instead of losing a whole piece at once.
    const auto living = std::ranges::find_if(knots, [](const Knot& knot) { return knot.t < 1; });
    // Knots run from oldest to newest. With `t` at 1.3, 1.1 and 0.8 only the first goes; if none
    // is living, all go.
    if (living != knots.begin()) knots.erase(knots.begin(), living == knots.end() ? living : living - 1);

    // The first knot after a pause is not joined, so no strip bridges the gap.
    const bool continues = std::exchange(wasEmitting, emitting);
    if (!emitting) return;
    const Knot head{Self().Position(), 0, continues};
    // The newest knot is replaced each frame until it is `spacing` away from the one before, so
    // the trail reaches the object without gaining a knot every frame. With a spacing of 0.5, a
    // knot at 0.3 gives way to the next, but one at 0.6 stays. An unjoined knot begins a strip and
    // must stay, or its successor would be joined across the gap.
    const bool headIsLoose = continues && knots.size() > 1 && knots.back().joined &&
                             glm::distance(knots.back().position, knots[knots.size() - 2].position) <
                                 spacing * std::abs(Self().WorldScale().x);
    if (headIsLoose) knots.pop_back();
    knots.push_back(head);
}

void LineRenderer::Bind(Binder& settings) {
    Ribbon::Bind(settings);
    settings.Value("points", points);
    settings.Value("local", local);
}

void LineRenderer::Submit(const View& view, DrawList& list) {
    std::vector<Knot> knots;
    for (const Vec3 point : points) {
        // The count of knots so far is the index of this point, so three points get 0, 0.5 and 1.
        const float t = InverseLerp(0, static_cast<float>(points.size() - 1), static_cast<float>(knots.size()));
        knots.push_back({local ? Self().TransformPoint(point) : point, t});
    }
    Draw(knots, view, list);
}

}  // namespace Engine
