#pragma once

#include <vector>

#include "engine/render/drawable.h"

namespace Engine {

/// Draws the scenery on and below its object as a few large meshes. The object can still move and hide as a whole, but
/// its parts no longer can. The template key is "batch".
class StaticBatch : public Drawable {
public:
    float chunkSize = 20;  ///< The side of the squares that are merged, and so culled, together.

    /// Takes over from every opaque renderer that is shown now, on the same layer and not part of another batch.
    /// The first frame does this by itself; call it for what is added later.
    void Merge();

    void Bind(Binder& settings) override;
    void CopyFrom(const Component& original) override;
    void OnFirstFrame() override { Merge(); }
    void Submit(const View& view, DrawList& list) override;

private:
    struct Chunk {
        MeshPtr mesh;
        MaterialPtr material;
        Shadowing shadowing;
    };

    std::vector<Chunk> chunks;
};

}  // namespace Engine
