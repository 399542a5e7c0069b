#pragma once

#include "engine/path/road_mesh.h"
#include "engine/render/drawable.h"

namespace Engine {

/// Paves the path on its object, or on the nearest one above it. The template key is "road".
class Road : public Drawable {
public:
    RoadStyle style;
    MaterialPtr material = DefaultMaterial();

    /// Builds the road anew after a change of `style`. A change of the path does so by itself.
    void Rebuild();
    /// The whole road in its object's space, for a collider.
    MeshData Geometry() const;

    void Bind(Binder& settings) override;
    void OnCreate() override;
    void Submit(const View& view, DrawList& list) override;

private:
    std::vector<MeshData> BuildChunks() const;

    std::vector<Mesh> chunks;
};

void Read(const Data& data, RoadBand& band);

}  // namespace Engine
