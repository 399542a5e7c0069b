#pragma once

#include <span>

#include <functional>
#include <map>
#include <optional>

#include "engine/core/caches.h"
#include "engine/render/gl/flush_pacer.h"
#include "engine/render/gl/pass_clock.h"
#include "engine/render/gl/shadow_map.h"
#include "engine/render/gl/state.h"
#include "engine/render/gl/surface.h"

namespace Engine::Gl {

/// Where a view is drawn, and over what.
struct SceneTarget {
    const Surface& surface;
    PixelRegion region;
    std::optional<Color> fill;  ///< Without one, what is there stays.
    bool sky = false;
    std::optional<PixelRegion> only;           ///< Of `region`, the part that is seen: the rest is not drawn.
    std::span<const PixelRegion> hidden = {};  ///< Parts that something drawn later paints over: left out.
};

/// Draws one view of the world: shadows, opaque meshes, the sky in the gaps they leave, then blended meshes.
class ScenePass {
public:
    ScenePass(const Session& session, PassClock& clock)
        : software(session.IsSoftware()), pacer(software), clock(clock) {}

    void Draw(const View& view, const Environment& environment, const DrawList& list, const SceneTarget& target,
              FrameStatistics& statistics);
    /// Before the first drawing of a frame.
    void NewFrame() { pacer.NewFrame(); }
    /// Has the next drawing call `call` once its shadows are prepared, before anything is drawn into its target or the
    /// shadows are sent.
    void BeforeTarget(std::function<void()> call) { beforeTarget = std::move(call); }
    /// Has the next drawing call `call` once its first mesh is handed over.
    void AfterFirstMesh(std::function<void()> call) { afterFirstMesh = std::move(call); }

private:
    /// What the shaders know of a view. `Shaders::kScene` names the spare fourth components.
    struct PassBlock {
        Mat4 worldToClip, worldToShadow;
        Vec4 eye, toSun, sunColor, ambientSky, ambientGround;
        Vec4 skyTop, skyHorizon, skyBottom, sunGlow;
        Vec4 viewRight, viewUp, viewForward, toFill;

        bool operator==(const PassBlock&) const = default;
    };

public:
    /// All that the pixels of a drawing of a view hang on, to tell a drawing that would paint the very pixels of the
    /// one before, or where it would paint others.
    class Drawing {
    public:
        /// Its items are left out where its view is not that of `after`, if given: while a view moves, nothing of it
        /// can be kept from one frame to the next, and describing the race's 300 items took the game's thread as long
        /// as some of them.
        static Drawing Of(const View& view, const Environment& environment, const DrawList& list,
                          const SceneTarget& target, const Drawing* after = nullptr);
        /// Whether it paints the pixels of its target as `other` does, shadows left aside.
        bool operator==(const Drawing& other) const;
        /// Whether what it shows throws shadows, on which its pixels then hang too.
        bool Shadowed() const { return !casters.empty(); }
        /// Where it paints other pixels than `before` did in the same target, counting shadows; none where that may
        /// be anywhere.
        std::optional<PixelRegion> ChangesSince(const Drawing& before) const;

    private:
        struct Item {
            const Mesh* mesh;
            std::uint64_t revision;  ///< No two meshes share one, so a mesh made afresh where another was differs.
            Material material;       ///< Holds its picture, whose address is then never another's.
            std::uint64_t picture;
            Mat4 matrix;
            bool fogless;
            bool receivesShadows;
            PixelRegion pixels;   ///< Where it may paint.
            PixelRegion shading;  ///< Where it reads the shadow map.
            ShadedRects shadowed;
            /// Whether it paints as `other` does, given the same view and shadows.
            bool Same(const Item& other) const;
        };
        struct Caster {
            const Mesh* mesh;
            std::uint64_t revision;
            Mat4 matrix;
            Bounds inSun;  ///< Its box in the sun's picture, which the rest tells.
            bool operator==(const Caster& other) const {
                return mesh == other.mesh && revision == other.revision && matrix == other.matrix;
            }
        };
        /// Where `item` reads the shadow map in a part that `other`, the same item in another frame, does not.
        PixelRegion PartsApart(const Item& item, const Item& other) const;
        /// The boxes, in the sun's picture, of the casters that only one of two drawings has.
        static std::vector<Bounds> Unmatched(const std::vector<Caster>& these, const std::vector<Caster>& those);

        PassBlock block;
        PixelRegion region;
        std::optional<Color> fill;
        bool sky = false;
        std::vector<Item> opaque, blended;
        std::vector<Caster> casters;
        bool described = true;            ///< Whether its items and casters are.
        PixelRegion drawn;                ///< Of `region`, what its target has it draw.
        std::vector<PixelRegion> hidden;  ///< What its target has it leave out, within `drawn`.
    };

private:
    static PassBlock Describe(const View& view, const Environment& environment, const View& sunView);
    /// Switches to the program with these features, building it the first time.
    const Program& Use(unsigned features);
    /// Charges each run of items to its pass as it ends.
    void DrawItems(std::span<const DrawItem> items, FrameStatistics& statistics);
    /// Draws a receiver with the shadow map only in the part of the view where shadows can fall on it, then without
    /// it where that drew none of its pixels. Returns its triangles.
    int DrawInPieces(const DrawItem& item);
    /// Only in `rows`, where some of it may still show.
    void DrawSky(const Sky& sky, PixelRegion rows);

    bool software;
    FlushPacer pacer;
    std::function<void()> beforeTarget;
    std::function<void()> afterFirstMesh;
    PassClock& clock;
    std::map<unsigned, Program> programs;
    unsigned everyMesh = 0;                 ///< What the programs of the view being drawn leave out.
    int programsTrimmed = Caches::Trims();  ///< Since which call of `Caches::Trim` they were built.
    std::optional<ShadowMap> shadowMap;
    PassBlock block{};
    PixelRegion region;  ///< Of the surface, what the view covers.
    PixelRegion drawn;   ///< Of that, what is drawn.
    static constexpr GLint kLastMark = kLeftOutMark - 1;
    GLint nextMark = 1;  ///< In the stencil, for the next receiver drawn in two parts.
    IVec2 surfaceSize{0};
    const Program* inUse = nullptr;
};

}  // namespace Engine::Gl
