/*
 * Keeps a list of all cameras, picks and orders those that are shown, and converts between screen
 * points and the world. Constructor and destructor maintain the list, and `InDrawingOrder` filters
 * and sorts a copy of it, from which `Main` chooses. The conversions all go through `Frame`, the
 * camera's rectangle on the screen or target, and `CurrentView`, which works in shares of that
 * rectangle.
 */
#include "engine/render/camera.h"

#include "engine/core/binder.h"
#include "engine/core/screen.h"

namespace Engine {
namespace {

constexpr int kLayerCount = 32;

// Holds hidden and disabled cameras too. Being local to the function, the list exists as soon as
// the first camera registers.
std::vector<Camera*>& Cameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}

std::uint32_t ReadLayers(const Data& data) {
    std::uint32_t mask = 0;
    for (const int layer : data.As<std::vector<int>>()) {
        // Checked before the shift, which is undefined for such values. Layers 0 and 3 give 1 + 8
        // = 9; naming one twice changes nothing.
        if (layer < 0 || layer >= kLayerCount) data.Fail("layers run from 0 to 31");
        mask |= 1u << layer;
    }
    return mask;
}

}  // namespace

Camera::Camera() {
    Cameras().push_back(this);
}

Camera::~Camera() {
    std::erase(Cameras(), this);
}

// Empty if no shown camera draws to the screen. A tagged camera wins even over one drawn before
// it.
Ref<Camera> Camera::Main() {
    Camera* main = nullptr;
    for (Camera* camera : InDrawingOrder()) {
        if (camera->target) continue;
        if (camera->Self().tag == "MainCamera") return camera;
        if (!main) main = camera;
    }
    return main;
}

std::vector<Camera*> Camera::InDrawingOrder() {
    std::vector<Camera*> cameras = Cameras();
    // Not `IsLive`: others ask for the camera in their `OnCreate`, which may come before its own.
    std::erase_if(cameras, [](const Camera* camera) { return !camera->IsEnabled() || !camera->Self().IsActive(); });
    // False sorts before true, so cameras with a target lead. Equal depths keep the order of
    // construction.
    std::ranges::stable_sort(cameras, {},
                             [](const Camera* camera) { return std::pair(!camera->target, camera->depth); });
    return cameras;
}

View Camera::CurrentView() const {
    const Vec2 size = Frame().size;
    return {Self().Position(), Self().Rotation(), lens, size.x / size.y};
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    const Area frame = Frame();
    // With a frame from (400, 0) of size (400, 600), the point (600, 300) becomes (0.5, 0.5), the
    // middle of the picture.
    return CurrentView().RayThrough((point - frame.origin) / frame.size);
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Area frame = Frame();
    const Vec3 point = CurrentView().Project(world);
    return {frame.origin + Vec2(point) * frame.size, point.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const {
    const Area frame = Frame();
    return CurrentView().Unproject({(Vec2(point) - frame.origin) / frame.size, point.z});
}

void Camera::Bind(Binder& settings) {
    settings.Value("fieldOfView", lens.fieldOfView);
    settings.Value("near", lens.nearClip);
    settings.Value("far", lens.farClip);
    if (const Data size = settings.Take("orthographic")) {
        lens.orthographic = true;
        lens.orthographicSize = size.As<float>();
    }
    if (const Data layers = settings.Take("layers")) layerMask = ReadLayers(layers);
    // Taken after "layers", so a layer named in both is hidden: 9 without layer 3 leaves 1. Alone,
    // it takes layers from the mask as it stands.
    if (const Data layers = settings.Take("hiddenLayers")) layerMask &= ~ReadLayers(layers);
    settings.Value("depth", depth);
    settings.Choice("backdrop", backdrop,
                    {{"sky", Backdrop::Sky},
                     {"color", Backdrop::Color},
                     {"transparent", Backdrop::Transparent},
                     {"none", Backdrop::None}});
    settings.Value("background", background);
    if (const Data share = settings.Take("viewport")) {
        // Origin first, then size, not the opposite corner.
        const auto numbers = share.As<Vec4>();
        viewport = {{numbers.x, numbers.y}, {numbers.z, numbers.w}};
    }
    if (const Data size = settings.Take("target")) target = std::make_shared<RenderTexture>(IVec2(size.As<Vec2>()));
    settings.Value("renderOnce", renderOnce);
}

void Camera::CopyFrom(const Component& original) {
    const auto& from = static_cast<const Camera&>(original);
    lens = from.lens;
    layerMask = from.layerMask;
    depth = from.depth;
    backdrop = from.backdrop;
    background = from.background;
    viewport = from.viewport;
    // A texture of its own, so that copy and original do not draw into the same picture.
    target = from.target ? std::make_shared<RenderTexture>(from.target->Size()) : nullptr;
    renderOnce = from.renderOnce;
    cover = from.cover;
}

Area Camera::Frame() const {
    const Vec2 whole = target ? Vec2(target->Size()) : Screen::Size();
    // At least 1 each way, as the conversions and the aspect ratio divide by it.
    return {viewport.origin * whole, glm::max(viewport.size * whole, 1.0f)};
}

}  // namespace Engine
