#pragma once

#include <map>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/jobs/job.h"
#include "engine/paint/paint_atlas.h"
#include "engine/paint/surface_look.h"
#include "engine/render/texture.h"

namespace Engine {

class MeshRenderer;
class Object;

/// A brush's pass over a surface, in the paintable's own space.
struct PaintStroke {
    Vec3 from{0};
    Vec3 to{0};  ///< The brush sweeps the whole way, so that a fast finger leaves no gaps.
    float radius = 0.25f;
    float hardness = 0.5f;  ///< The share of the radius painted at full strength; the rest fades out.
    float strength = 0.5f;  ///< How far one pass moves a pixel toward the source.
    Vec3 facing{0};         ///< Toward the painter: faces turned away are left alone. Zero paints every side.
};

/// The texture of its object's mesh, laid out afresh so that every painted face has pixels of its own. The template
/// key is "paintable", with `size` (the texture's side, 512), `looks` (coats by name), `start` (the look it begins
/// with) and `seenFrom` (a camera's object: pixels out of its sight are left out of every count).
class PaintableTexture : public Component {
public:
    /// A pixel counts where the mask's alpha reaches this. The texture's own alpha says which pixels count.
    static constexpr std::uint8_t kCountedAlpha = 255;
    static constexpr std::uint8_t kUncountedAlpha = 128;

    /// The pixels that a stroke changed, once for each stroke.
    Event<const std::vector<std::uint32_t>&> onPainted;

    void Bind(Binder& settings) override;
    void OnCreate() override { Prepare(); }

    /// Lays the mesh out and paints its start. It runs once, at the first call.
    void Prepare();
    const PaintAtlas& Atlas();
    const TexturePtr& Current();
    /// The pixels of a look in this layout, with the same alpha as the texture.
    TexturePtr Look(const std::string& name);
    bool HasLook(const std::string& name) const { return looks.contains(name); }

    /// Keeps the pixels as they are now.
    void StoreState();
    const Picture& StoredState() const { return stored; }
    Picture ReadableCopy() { return Current()->Pixels(); }

    /// Moves the pixels under the stroke toward the same pixels of `source`, which has this texture's size.
    void Paint(const PaintStroke& stroke, const Picture& source);

private:
    struct Change {
        std::uint32_t pixel;
        Color32 color;
    };

    void MarkCounted();
    void BuildGrid();
    Picture Dress(const std::vector<Color32>& colors) const;

    int size = 512;
    int padding = 2;
    std::map<std::string, SurfaceLook, std::less<>> looks;
    std::string start;
    Ref<Object> seenFrom;

    bool prepared = false;
    PaintAtlas atlas;
    std::vector<bool> counted;  ///< For each texel.
    TexturePtr texture;
    std::map<std::string, TexturePtr, std::less<>> madeLooks;
    Picture stored;

    // Texels by cells of a grid over the mesh, for finding those under a brush.
    Vec3 gridOrigin{0};
    float cellSize = 1;
    IVec3 cells{0};
    std::vector<std::uint32_t> cellStart;
    std::vector<std::uint32_t> texelsByCell;

    std::vector<Change> changes;
    std::vector<std::uint32_t> changedPixels;

    /// The other looks, worked out on other threads from the start, so that a tool's first touch does not wait.
    struct PendingLook {
        std::vector<Color32> colors;
        Job job;  ///< After the colours, which it fills.
    };
    std::map<std::string, std::unique_ptr<PendingLook>, std::less<>> pendingLooks;  ///< Last: it uses all above.
};

}  // namespace Engine
