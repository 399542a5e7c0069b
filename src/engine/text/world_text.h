#pragma once

#include "engine/render/drawable.h"
#include "engine/text/lettering.h"

namespace Engine {

/// Outlined text in the world. It lies in the object's x-y plane and reads from -z, as a camera behind it sees it.
class WorldText : public Drawable, public Lettering {
public:
    WorldText() { size = 1; }

    void Bind(Binder& settings) override;
    void CopyFrom(const Component& original) override;
    void Submit(const View& view, DrawList& list) override;

    Vec2 box{0};  ///< The room to wrap and shrink in, around the object; 0 sets no limit.
    bool faceCamera = false;
    bool onTop = false;  ///< Shows through whatever stands before it.
    int order = 1;

private:
    /// Rims or letters from one page of the atlas.
    struct Run {
        Mesh mesh;
        Material material;
        bool isRim = false;
    };

    void BuildRuns();

    std::vector<Run> runs;
};

}  // namespace Engine
