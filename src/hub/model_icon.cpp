#include "hub/model_icon.h"

#include <fmt/core.h>

#include <chrono>
#include <cmath>
#include <deque>
#include <map>
#include <optional>

#include "engine/audio/audio_source.h"
#include "engine/core/scene.h"
#include "engine/core/screen.h"
#include "engine/effects/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"

namespace {

constexpr float kMargin = 1.04f;
constexpr float kStandBack = 4;                    // In sizes of the model.
constexpr Vec3 kSunFromCamera{0.5f, -0.6f, 0.6f};  // Over the photographer's left shoulder.
constexpr Color kLockedColor = Color::Hex(0x2c3360);

struct Waiting {
    ModelIconOrder order;
    RenderTexturePtr icon;
};

/// A model made in one frame and photographed in the next. Making it and drawing it each took as long as the other,
/// and the frames that did both stood out from the rest by as much again.
struct Posed {
    Waiting waiting;
    Ref<Object> model;
};

/// Of the icons that a scene asks for while it is made, as many as this takes are photographed before its first
/// frame, so that it opens with them in place instead of filling them in over a second or more; the rest follow one
/// in two frames.
constexpr std::chrono::milliseconds kAtEntry{80};

std::deque<Waiting> waiting;
std::optional<Posed> posed;

/// Whether a scene has been made since the last frame was drawn.
struct SceneEntry : Owner {
    SceneEntry() {
        Scenes::loaded.Subscribe(this, [this] { entered = true; });
    }

    bool entered = false;
};

/// Made with the first icon asked for, which is before its scene has been made.
SceneEntry& Entry() {
    static SceneEntry entry;
    return entry;
}

/// The box around the model's vertices along the camera's axes, which is much tighter than its turned world box.
Bounds Outline(Object& model, Quat camera) {
    Bounds outline;
    for (const MeshRenderer* part : model.AllInChildren<MeshRenderer>()) {
        if (!part->IsLive() || !part->mesh) continue;
        const Mat4 toCamera = glm::transpose(Compose(kZero, camera, kOne)) * part->Self().Matrix();
        for (const Vertex& vertex : part->mesh->Geometry().vertices) {
            outline.Include(Vec3(toCamera * Vec4(vertex.position, 1)));
        }
    }
    return outline.IsEmpty() ? Bounds{-kOne, kOne} : outline;
}

View Framing(Object& model, Quat rotation) {
    const Bounds outline = Outline(model, rotation);
    const float distance = kStandBack * glm::length(outline.Size());
    const float halfSide = kMargin * std::max(outline.Size().x, outline.Size().y) / 2;
    return {rotation * (outline.Center() - kForward * distance),
            rotation,
            {.nearClip = distance / 2, .farClip = distance * 2, .orthographic = true, .orthographicSize = halfSide}};
}

/// The pixels a side of an icon of `size` on this screen, never more than on a screen `Screen::kWidth` pixels across.
/// Read from its nearest mipmap, an icon photographed at the size that it is shown at is as sharp where it is shrunk
/// a little, as in the collection's cells, as one of half as many pixels again was, and holds under half the memory.
int SideOnScreen(int size) {
    const float pixelsPerUnit = static_cast<float>(Screen::Viewport().size.x) / Screen::kWidth;
    if (!(pixelsPerUnit > 0)) return size;
    return std::clamp(static_cast<int>(std::ceil(static_cast<float>(size) * pixelsPerUnit)), 16, size);
}

/// Makes the model and dresses it, hidden until its picture is taken.
Ref<Object> Pose(const ModelIconOrder& order) {
    Object& model = Spawn(order.model, nullptr, [](Object& made) {
        for (AudioSource* source : made.AllInChildren<AudioSource>()) source->playOnEnable = false;
    });
    try {
        if (order.prepare) Attempt(&model, [&] { order.prepare(model); });
        if (order.locked) MakeSilhouette(model, kLockedColor);
    } catch (...) {
        model.Destroy();
        throw;
    }
    model.Hide();
    return model;
}

void Photograph(Renderer& renderer, const ModelIconOrder& order, Object& model, RenderTexture& icon) {
    model.Show();
    const Quat rotation = FromEuler({order.pitch, order.yaw, 0});
    const Environment studio{.sunDirection = rotation * kSunFromCamera, .fog = false, .shadowStrength = 0};
    renderer.DrawAlone(model, Framing(model, rotation), studio, icon);
    model.Hide();
    model.Destroy();
}

/// Makes the model of the next waiting picture, or photographs the one made.
void TakeStep(Renderer& renderer) {
    if (posed) {
        Posed next = std::move(*posed);
        posed.reset();
        if (next.model) {
            Attempt(nullptr, [&] { Photograph(renderer, next.waiting.order, *next.model, *next.waiting.icon); });
        } else {
            // Its scene ended before its picture was taken.
            waiting.push_front(std::move(next.waiting));
        }
        return;
    }
    if (waiting.empty()) return;
    Waiting next = std::move(waiting.front());
    waiting.pop_front();
    Attempt(nullptr, [&] { posed = Posed{next, Pose(next.order)}; });
}

}  // namespace

TexturePtr ModelIcon(ModelIconOrder order) {
    Entry();
    static std::map<std::string, RenderTexturePtr> known;
    const int side = SideOnScreen(order.size);
    RenderTexturePtr& icon =
        known[fmt::format("{} {} {} {} {} {}", order.model, order.locked, order.yaw, order.pitch, side, order.variant)];
    if (!icon) {
        icon = std::make_shared<RenderTexture>(IVec2(side));
        icon->sampling.mipmaps = true;
        icon->sampling.nearestMipmap = true;
        waiting.push_back({std::move(order), icon});
    }
    return icon;
}

void MakeSilhouette(Object& model, Color color) {
    const auto paint = std::make_shared<Material>(Material{.color = color});
    for (MeshRenderer* part : model.AllInChildren<MeshRenderer>()) {
        if (!part->mesh) continue;
        MeshData plain = part->mesh->Geometry();
        for (Vertex& vertex : plain.vertices) {
            vertex.color = Pack(kWhite);
            vertex.finish = {};
        }
        part->mesh = std::make_shared<Mesh>(std::move(plain));
        part->material = paint;
    }
    for (ParticleSystem* particles : model.AllInChildren<ParticleSystem>()) particles->SetEnabled(false);
}

void ModelIcons::DrawSome(Renderer& renderer) {
    if (!std::exchange(Entry().entered, false)) return TakeStep(renderer);
    for (const auto until = std::chrono::steady_clock::now() + kAtEntry;
         AnyWaiting() && std::chrono::steady_clock::now() < until;) {
        TakeStep(renderer);
    }
}

bool ModelIcons::AnyWaiting() {
    return !waiting.empty() || posed;
}
