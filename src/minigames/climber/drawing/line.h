#pragma once

#include "engine/effects/ribbons.h"
#include "engine/prelude.h"
#include "minigames/climber/drawing/player_mesh_generator.h"

namespace project::climber {

/// A flat line that grows point by point: a lighter way to show a stroke than its tube. No scene uses it.
class Line : public Component {
public:
    void SetPosition(Vec3 point);
};

/// What drawing with a `Line` needs.
class DrawManager : public Component {
public:
    static constexpr float RESOLUTION = 0.1f;

    Ref<PlayerMeshGenerator> drawing;
    Ref<Camera> camera;
    std::string lineTemplate;
    Ref<Line> currentLine;
};

inline void Line::SetPosition(Vec3 point) {
    std::vector<Vec3>& points = Self().GetOrAdd<LineRenderer>().points;
    if (points.empty() || glm::distance(points.back(), point) > DrawManager::RESOLUTION) points.push_back(point);
}

}  // namespace project::climber
