#pragma once

#include "engine/path/bezier_path.h"
#include "engine/prelude.h"

/// Builds a level from its few lines of data: the path "pathWAY" with its road, the pieces that stand on it, the
/// finish, and the theme's scenery around it all. The format is told in docs/race.md.
class Track : public Component {
public:
    static constexpr float kLaneWidth = 0.8f;

    /// From the start to the end of the ramp.
    const BezierPath& Path() const { return *path; }
    /// The distance along the path of the finish line.
    float RoadLength() const { return roadLength; }
    /// False in a gap.
    bool IsPaved(float distance) const;
    /// Points one unit apart along all that a racer travels, from behind the start to the goal past the tiles.
    std::vector<Vec3> Centreline() const;

    void Bind(Binder& settings) override;
    void OnCreate() override;

private:
    void LayPath(bool straight);
    void Pave(const Data& style, const std::string& startLine, bool solid);
    void PlaceRow(const Data& row, Object& parent) const;

    std::string theme;
    Data course;
    std::vector<Vec2> gaps;  ///< From and to, in order.
    Data pieces;

    Ref<BezierPath> path;
    float roadLength = 0;
};
