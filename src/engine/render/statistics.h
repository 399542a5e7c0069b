#pragma once

namespace Engine {

/// What one frame drew.
struct FrameStatistics {
    int draws = 0;
    int triangles = 0;        ///< Of the scene and the overlay.
    int shadowTriangles = 0;  ///< Into shadow maps.
};

}  // namespace Engine
