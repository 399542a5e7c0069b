#include "engine/render/renderer.h"

#include <algorithm>
#include <utility>

#include "engine/core/scene.h"
#include "engine/core/screen.h"
#include "engine/jobs/cores.h"
#include "engine/render/camera.h"
#include "engine/render/cover.h"
#include "engine/render/drawable.h"
#include "engine/render/edge_filter.h"
#include "engine/render/gl/frame_shower.h"
#include "engine/render/gl/gpu_texture.h"
#include "engine/render/gl/overlay_pass.h"
#include "engine/render/gl/scene_pass.h"
#include "engine/render/gl/state.h"
#include "engine/render/kept_cover.h"
#include "engine/render/kept_view.h"

namespace Engine {
namespace {

constexpr GLuint kWindowFramebuffer = 0;
constexpr Color kBarColor = Color::Hex(0x1c2248);

std::optional<Color> FillOf(const Camera& camera) {
    if (camera.backdrop == Backdrop::Color) return camera.background;
    if (camera.backdrop == Backdrop::Transparent) return kClear;
    return std::nullopt;
}

/// A window shows what is see-through as if over black. Its picture keeps every pixel of the scene opaque, since the
/// edge filter reads what is not as the interface's.
std::optional<Color> OverBlack(std::optional<Color> fill) {
    if (!fill) return fill;
    return Color{fill->r * fill->a, fill->g * fill->a, fill->b * fill->a, 1};
}

/// The rows of the screen's picture that the overlay leaves to be seen, with what the edge filter reads around them.
PixelRegion SeenPart(const Overlay& overlay, IVec2 size) {
    const Rows open = OpenRows(overlay.Covers(), Screen::Size());
    if (open.IsEmpty()) return {};
    const auto row = [&](float share, int grown) {
        return std::clamp(static_cast<int>(share * static_cast<float>(size.y)) + grown, 0, size.y);
    };
    return {{0, row(open.low, -kEdgeReach)}, {size.x, row(open.high, kEdgeReach + 1)}};
}

/// The pixels wholly inside `cover`, in screen units, less what the edge filter reads around the pixels beside it.
PixelRegion HiddenPixels(Area cover, IVec2 size) {
    const Vec2 scale = Vec2(size) / Screen::Size();
    const IVec2 min = IVec2(glm::ceil(cover.origin * scale)) + kEdgeReach;
    const IVec2 max = IVec2(glm::floor(cover.End() * scale)) - kEdgeReach;
    return {glm::clamp(min, IVec2(0), size), glm::clamp(max, IVec2(0), size)};
}

/// Whether `camera` paints every pixel that it is given to draw, so that the surface need not be cleared before it.
bool PaintsAllOfSurface(const Camera& camera) {
    return camera.backdrop != Backdrop::None && camera.viewport.origin == Vec2(0) && camera.viewport.size == Vec2(1);
}

/// Whether the screen's picture is cleared before `cameras` draw into it.
bool ClearsFirst(const std::vector<Camera*>& cameras) {
    return cameras.empty() || !PaintsAllOfSurface(*cameras.front());
}

/// Clears all of it, or only `rows` where given: the rest of the screen's picture lies under an opaque sheet of the
/// interface, which may still show there.
void ClearToBarColor(GLuint framebuffer, std::optional<PixelRegion> rows = {}) {
    if (rows && rows->IsEmpty()) return;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    Gl::Switch(GL_SCISSOR_TEST, rows.has_value());
    if (rows) Gl::SetScissor(*rows);
    Gl::SetClearColor(kBarColor);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace

struct Renderer::State {
    explicit State(Smoothing smoothing)
        : multisampled(smoothing == Smoothing::Automatic ? !session.IsSoftware()
                                                         : smoothing == Smoothing::Multisample) {}

    /// Onto the screen's picture where `seen` is given. Leaves out `hidden`, and `own` where it paints that opaque and
    /// may keep it from the frame before. The one camera of the screen keeps all of `seen` that it would paint as
    /// the frame before did with `keep`, clearing first where it draws if `clears`.
    void DrawCamera(Camera& camera, const Gl::Surface& surface, std::optional<PixelRegion> seen = {},
                    std::span<const PixelRegion> hidden = {}, std::optional<PixelRegion> own = {},
                    KeptView* keep = nullptr, bool clears = false);
    void DrawToTexture(Camera& camera);
    /// Clears `rows` of the screen's picture for the cameras, taking note that they were painted, under covers too.
    void ClearScreen(const Gl::Surface& surface, PixelRegion rows);
    /// Draws the cameras into the rows of `seen` of `surface`, leaving out what `overlay` covers.
    void DrawScreen(const std::vector<Camera*>& cameras, const Gl::Surface& surface, PixelRegion seen,
                    const Overlay& overlay);
    void DrawToWindow(const std::vector<Camera*>& cameras, PixelRegion viewport, const Overlay& overlay);
    /// In software: draws the frame whole, the interface too, to be shown while the next is drawn.
    void DrawToShow(const std::vector<Camera*>& cameras, PixelRegion viewport, const Overlay& overlay);

    /// Presents a picture through the edge filter, charging its time to it in `figures`.
    void Present(const Gl::Surface& surface, Texture& target, FrameStatistics& figures);

    Gl::Session session;
    bool multisampled;
    Gl::PassClock clock;
    Gl::ScenePass scenePass{session, clock};
    Gl::OverlayPass overlayPass;
    Gl::Presenter presenter{multisampled, session.IsSoftware()};
    std::optional<Gl::Surface> screen;
    std::optional<Gl::Surface> aloneSurface;  ///< For `DrawAlone`.
    Gl::FrameShower shower;
    int framesSincePlacing = 0;
    std::vector<Drawable*> drawables;
    FrameStatistics statistics;
    KeptCover kept;  ///< Of the screen's picture.
    /// Of the screen's picture, where one camera paints it all, and the overlay over it is drawn only where the scene
    /// was drawn afresh or lies under the overlay's opaque sheets.
    KeptView keptView;
    /// Where the overlay would paint other pixels than in the frame before, if it can tell: the scene is then drawn
    /// there too. None where the scene is to be drawn whole.
    std::optional<PixelRegion> interfaceChanges;
    PixelRegion drawnAfresh;  ///< Of the screen's picture, what the cameras drew over this frame.
    /// Whether this frame's drawing painted where it leaves out what covers it too: a clear of colours, or a mesh
    /// drawn whatever lies before it.
    bool paintedUnderCovers = false;
};

void Renderer::State::DrawCamera(Camera& camera, const Gl::Surface& surface, std::optional<PixelRegion> seen,
                                 std::span<const PixelRegion> hidden, std::optional<PixelRegion> own, KeptView* keep,
                                 bool clears) {
    const PixelRegion region = PixelRegion{IVec2(0), surface.Size()}.Part(camera.viewport);
    std::optional<PixelRegion> only;
    if (seen) only = region.Meet(*seen);
    // Under an opaque sheet of the interface from side to side, nothing of it would be seen.
    if (only && only->IsEmpty()) {
        if (keep) keep->Forget();
        if (clears && seen) {
            ClearScreen(surface, *seen);
        }
        if (camera.renderOnce) camera.SetEnabled(false);
        return;
    }
    const View view = camera.CurrentView();
    const Environment& environment = Environment::Current();
    DrawList list(view, environment);
    for (Drawable* drawable : drawables) {
        if (!drawable->IsLive() || !camera.Sees(drawable->Self().layer)) continue;
        Attempt(drawable, [&] { drawable->Submit(view, list); });
    }
    list.Sort();
    const std::optional<Color> fill = seen ? OverBlack(FillOf(camera)) : FillOf(camera);
    Gl::SceneTarget target{surface, region, fill, camera.backdrop == Backdrop::Sky, only, hidden};
    if (keep && seen) {
        const PixelRegion part = keep->ToDraw(view, environment, list, target, interfaceChanges, *seen);
        statistics.keptPixels += seen->Size().x * seen->Size().y - part.Size().x * part.Size().y;
        drawnAfresh = part;
        if (clears) {
            ClearScreen(surface, part);
        }
        target.only = only = region.Meet(part);
        if (only->IsEmpty()) {
            if (camera.renderOnce) camera.SetEnabled(false);
            return;
        }
    }
    // On the screen's picture, its colours are cleared under every cover too, and so are drawn meshes that pass no
    // depth test.
    const auto ignoresDepth = [](const DrawItem& item) { return !item.material->depthTest; };
    const bool onScreen = seen.has_value();
    if (onScreen && (fill || std::ranges::any_of(list.Opaque(), ignoresDepth) ||
                     std::ranges::any_of(list.Blended(), ignoresDepth))) {
        kept.Painted(only.value_or(region));
        paintedUnderCovers = true;
    }
    std::vector<PixelRegion> alsoOwn;
    if (own) {
        // Only pixels that this drawing paints whole are kept from it.
        const PixelRegion drawn = only.value_or(region);
        const bool whole =
            glm::all(glm::greaterThanEqual(own->min, drawn.min)) && glm::all(glm::lessThanEqual(own->max, drawn.max));
        const bool alike = whole && list.Casters().empty();
        const std::vector<PixelRegion> keptParts = kept.Keeps(
            *own, alike ? std::optional(Gl::ScenePass::Drawing::Of(view, environment, list, target)) : std::nullopt,
            interfaceChanges);
        if (!keptParts.empty()) {
            alsoOwn.assign(hidden.begin(), hidden.end());
            alsoOwn.insert(alsoOwn.end(), keptParts.begin(), keptParts.end());
            target.hidden = alsoOwn;
            for (const PixelRegion& part : keptParts) statistics.keptPixels += part.Size().x * part.Size().y;
        }
    }
    scenePass.Draw(view, environment, list, target, statistics);
    if (camera.renderOnce) camera.SetEnabled(false);
}

void Renderer::State::ClearScreen(const Gl::Surface& surface, PixelRegion rows) {
    ClearToBarColor(surface.Framebuffer(), rows);
    kept.Painted(rows);
    paintedUnderCovers = true;
}

void Renderer::State::DrawToTexture(Camera& camera) {
    std::shared_ptr<Gl::Surface>& surface = Gl::Bind(*camera.target, false).surface;
    if (!surface) surface = std::make_shared<Gl::Surface>(camera.target->Size(), multisampled);
    DrawCamera(camera, *surface);
    Present(*surface, *camera.target, statistics);
}

void Renderer::State::Present(const Gl::Surface& surface, Texture& target, FrameStatistics& figures) {
    presenter.Present(surface, target);
    clock.Charge(Pass::EdgeFilter, figures);
}

void Renderer::State::DrawScreen(const std::vector<Camera*>& cameras, const Gl::Surface& surface, PixelRegion seen,
                                 const Overlay& overlay) {
    const IVec2 size = surface.Size();
    // A clear costs a software rasteriser nearly as much as a copy. What no camera paints stays unseen: it lies
    // under an opaque sheet of the interface, which is drawn over it every frame.
    // One camera alone, on a picture shown a frame late, is drawn only where it changed.
    const bool keeps = interfaceChanges && cameras.size() == 1 && !cameras.front()->cover;
    if (!keeps) keptView.Forget();
    if (ClearsFirst(cameras) && !keeps) {
        ClearScreen(surface, seen);
    }
    // Each camera leaves out what the overlay and the cameras after it paint over.
    std::vector<PixelRegion> hidden;
    for (const Area& cover : overlay.Covers()) hidden.push_back(HiddenPixels(cover, size));
    const std::size_t shared = hidden.size();
    // What a camera paints opaque: its cover, inside its own viewport, where it paints alone.
    const auto covered = [&](const Camera& camera) {
        const PixelRegion cover = HiddenPixels(*camera.cover, size);
        const PixelRegion frame = PixelRegion{IVec2(0), size}.Part(camera.viewport);
        return cover.Meet(frame);
    };
    for (std::size_t i = 0; i < cameras.size(); ++i) {
        hidden.resize(shared);
        std::optional<PixelRegion> own;
        if (cameras[i]->cover) own = covered(*cameras[i]);
        for (std::size_t later = i + 1; later < cameras.size(); ++later) {
            const Camera& over = *cameras[later];
            const PixelRegion frame = PixelRegion{IVec2(0), size}.Part(over.viewport);
            // What a later camera paints over is not kept.
            if (own && !own->Meet(frame).IsEmpty()) own.reset();
            if (over.cover) hidden.push_back(covered(over));
        }
        DrawCamera(*cameras[i], surface, seen, hidden, own, keeps ? &keptView : nullptr, ClearsFirst(cameras));
    }
}

void Renderer::State::DrawToWindow(const std::vector<Camera*>& cameras, PixelRegion viewport, const Overlay& overlay) {
    if (!multisampled) return DrawToShow(cameras, viewport, overlay);
    // Rows under an opaque sheet of the interface are neither drawn nor filtered.
    const PixelRegion seen = SeenPart(overlay, viewport.Size());
    interfaceChanges.reset();
    if (!cameras.empty()) {
        if (!screen || screen->Size() != viewport.Size()) {
            screen.emplace(viewport.Size(), multisampled, true);
            kept.Forget();
        }
        DrawScreen(cameras, *screen, seen, overlay);
    }
    const bool barsShow = viewport.min != IVec2(0) || viewport.max != Screen::WindowPixels();
    if (cameras.empty() || barsShow) ClearToBarColor(kWindowFramebuffer);
    if (!cameras.empty()) presenter.Present(*screen, kWindowFramebuffer, viewport.min, seen);
    clock.Charge(Pass::EdgeFilter, statistics);
    glBindFramebuffer(GL_FRAMEBUFFER, kWindowFramebuffer);
    overlayPass.Draw(overlay, Screen::Size(), viewport, statistics);
    clock.Charge(Pass::Interface, statistics);
}

void Renderer::State::DrawToShow(const std::vector<Camera*>& cameras, PixelRegion viewport, const Overlay& overlay) {
    if (!screen || screen->Size() != viewport.Size()) {
        shower.Flush();
        screen.emplace(viewport.Size(), false, true);
        overlayPass.Forget();
        kept.Forget();
        keptView.Forget();
    }
    // The frame before is read back before this one is drawn over it, once what comes first of this one is
    // prepared and its shadows handed over, since the reading waits for all that the rasteriser was handed; it is
    // filtered while the rest of this one is drawn. A clear of the whole picture comes before anything else.
    // The interface's pictures are sent right after, while the rasteriser has nothing to do.
    bool taken = false;
    const auto take = [&] {
        if (std::exchange(taken, true)) return;
        shower.Take();
        overlayPass.Prepare(overlay, Screen::Size(), {IVec2(0), screen->Size()}, statistics);
    };
    if (ClearsFirst(cameras)) {
        take();
    } else {
        scenePass.BeforeTarget(take);
    }
    // The filter's threads begin once the first mesh is handed over. That mesh waits for the rasteriser to clear the
    // depth, if it reads the shadow map, and with the filter on every core the clear had taken 0.6 to 0.85 ms.
    scenePass.AfterFirstMesh([this] { shower.Filter(); });
    // Only these rows are drawn afresh; the rest lies under an opaque sheet of the interface.
    const PixelRegion open = SeenPart(overlay, viewport.Size());
    const PixelRegion seen = cameras.empty() ? PixelRegion{} : open;
    paintedUnderCovers = false;
    interfaceChanges = overlayPass.ChangesSince(overlay, Screen::Size(), {IVec2(0), screen->Size()});
    if (!interfaceChanges) interfaceChanges = open;
    drawnAfresh = open;
    DrawScreen(cameras, *screen, open, overlay);
    // Where the interface covers every camera, none drew, and the frame before is read back only now.
    scenePass.BeforeTarget({});
    take();
    scenePass.AfterFirstMesh({});
    shower.Filter();
    // The interface goes into the picture too, before the edge filter, which tells its pixels by their alpha.
    glBindFramebuffer(GL_FRAMEBUFFER, screen->Framebuffer());
    // What the scene left out under the overlay's covers still shows the overlay as it last drew there.
    std::optional<std::pair<PixelRegion, PixelRegion>> stands;
    if (const auto standing = kept.OverlayStands()) stands.emplace(standing->pixels, standing->afresh);
    overlayPass.DrawKept(overlay, drawnAfresh, open, !paintedUnderCovers, stands, statistics);
    kept.Painted(overlay, screen->Size());
    clock.Charge(Pass::Interface, statistics);
    shower.Send();
    clock.Charge(Pass::EdgeFilter, statistics);
    const bool barsShow = viewport.min != IVec2(0) || viewport.max != Screen::WindowPixels();
    shower.Hold(*screen, viewport.min, seen, barsShow ? std::optional(kBarColor) : std::nullopt, kept.Keeping(),
                kept.LeftAsTheyWere());
}

Renderer::Renderer(Smoothing smoothing) : state(std::make_unique<State>(smoothing)) {}

Renderer::~Renderer() = default;

void Renderer::DrawFrame(const Overlay& overlay) {
    // Threads are made as a scene needs them, so each is kept off the game's core within a few seconds. Each call
    // costs about 50 microseconds.
    constexpr int kFramesBetweenPlacings = 240;
    if (state->session.IsSoftware() && state->framesSincePlacing++ % kFramesBetweenPlacings == 0) {
        KeepCoreForThisThread();
    }
    state->statistics = {};
    state->kept.BeginFrame();
    state->scenePass.NewFrame();
    state->clock.Start();
    state->drawables = FindLiveComponents<Drawable>();
    std::vector<Camera*> onScreen;
    for (Camera* camera : Camera::InDrawingOrder()) {
        if (camera->target) {
            state->DrawToTexture(*camera);
        } else {
            onScreen.push_back(camera);
        }
    }
    const auto [origin, size] = Screen::Viewport();
    const PixelRegion viewport{origin, origin + size};
    state->DrawToWindow(onScreen, viewport, overlay);
    state->kept.EndFrame();
}

void Renderer::DrawAlone(Object& subject, const View& view, const Environment& environment, RenderTexture& target) {
    DrawList list(view, environment);
    for (Drawable* drawable : subject.AllInChildren<Drawable>()) {
        if (drawable->IsLive()) drawable->Submit(view, list);
    }
    list.Sort();
    // Kept apart from the frame's figures, which may already be complete.
    FrameStatistics alone;
    // Pictures taken one after another are mostly of one size: making a surface for each took a quarter of a
    // millisecond.
    std::optional<Gl::Surface>& surface = state->aloneSurface;
    if (!surface || surface->Size() != target.Size()) surface.emplace(target.Size(), state->multisampled);
    state->scenePass.Draw(view, environment, list, {*surface, {IVec2(0), target.Size()}, kClear, false}, alone);
    state->Present(*surface, target, alone);
}

void Renderer::TimePasses(bool on) {
    state->clock.SetOn(on);
}

void Renderer::Finish() {
    state->shower.Flush();
    glFinish();
}

Picture Renderer::ReadPixels() {
    state->shower.Flush();
    Picture picture(Screen::WindowPixels());
    glBindFramebuffer(GL_FRAMEBUFFER, kWindowFramebuffer);
    glReadPixels(0, 0, picture.size.x, picture.size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    for (Color32& pixel : picture.pixels) pixel.a = 255;
    return picture;
}

const FrameStatistics& Renderer::Statistics() const {
    return state->statistics;
}

}  // namespace Engine
