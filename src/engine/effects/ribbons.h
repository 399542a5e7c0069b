#pragma once

#include <span>

#include "engine/effects/look.h"
#include "engine/render/drawable.h"

namespace Engine {

/// A band through points, which faces the camera or lies flat.
class Ribbon : public Drawable {
public:
    float width = 0.2f;  ///< In the object's units.
    bool flat = false;   ///< Lies level, as a tyre mark or a wake does.
    EffectLook look;

    void Bind(Binder& settings) override;

protected:
    struct Knot {
        Vec3 position{0};    ///< In the world.
        float t = 0;         ///< Where the look is read.
        bool joined = true;  ///< To the knot before it.
    };

    void Draw(std::span<const Knot> knots, const View& view, DrawList& list);

private:
    Mesh mesh;
};

/// Marks the way that its object has just come. The template key is "trail".
class Trail : public Ribbon {
public:
    float time = 0.5f;     ///< Seconds that a piece lasts.
    float spacing = 0.1f;  ///< The least distance between two points, in the object's units.
    bool emitting = true;

    /// Forgets the way so far: call it after moving the object by a jump.
    void Clear() { knots.clear(); }

    void Bind(Binder& settings) override;
    void OnDisable() override { Clear(); }
    void OnLateFrame() override;
    void Submit(const View& view, DrawList& list) override { Draw(knots, view, list); }

private:
    std::vector<Knot> knots;  ///< Oldest first; the last follows the object.
    bool wasEmitting = false;
};

/// A line through given points. The template key is "line".
class LineRenderer : public Ribbon {
public:
    std::vector<Vec3> points;
    bool local = true;  ///< Whether the points are in the object's space rather than the world.

    void Bind(Binder& settings) override;
    void Submit(const View& view, DrawList& list) override;
};

}  // namespace Engine
