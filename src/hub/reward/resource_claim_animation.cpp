/*
 * Launches icons one by one from a start point, scatters them, sends them to the end point, then
 * removes them and runs a callback. PlayResourceClaimAnimation sets the icon size and starts Fly,
 * which calls Launch for each icon. The size is shared by all bursts, so a later call also changes
 * icons that a running burst has yet to launch.
 */
#include "hub/reward/resource_claim_animation.h"

#include "engine/core/screen.h"
#include "engine/ui/ui.h"

namespace Kestrune_Features {
namespace {

constexpr int kMostIcons = 10;
constexpr float kSecondsBetweenIcons = 0.05f;
const Vec2 kScatter{100.0f / 640, 200.0f / 1136};  // Either way, as shares of the screen.

// Empty until a call names a canvas size; until then icons keep the size they are spawned with.
std::optional<float> iconSize;

void ChooseIconSize(CanvasType canvasType) {
    switch (canvasType) {
        case CanvasType::Default:
            return;
        case CanvasType::Canvas_1080_1920:
            iconSize = 60;
            return;
        case CanvasType::Canvas_640_1136:
            iconSize = 40;
            return;
    }
    throw std::out_of_range("canvasType");
}

Object& Launch(Vec3 start, Vec3 end, Object& canvas) {
    Object& icon = Spawn("reward/ResIcon", &canvas);
    if (iconSize) icon.Require<Rect>().SetSize(Vec2(*iconSize));
    icon.SetPosition(start);

    // On a 640 by 1136 screen an icon lands up to 100 units to either side and 200 up or down.
    const IVec2 low(Vec2(start) - kScatter * Screen::Size());
    const IVec2 high(Vec2(start) + kScatter * Screen::Size());
    const Vec3 scattered{Random::Range(low.x, high.x), Random::Range(low.y, high.y), 0};
    Tweens::Sequence(icon)
        .Append(Tweens::Move(icon, scattered, 0.5f))
        .Append(Tweens::Move(icon, end, 1))
        .Ease(Ease::Linear);
    // Runs beside the movement: the turning takes 1 second, the two moves 1.5.
    Tweens::Sequence(icon)
        .Append(Tweens::Rotate(icon, {0, 180, 0}, 0.5f))
        .Append(Tweens::Rotate(icon, {0, 360, 0}, 0.5f));
    return icon;
}

}  // namespace

ResourceClaimAnimation& ResourceClaimAnimation::SharedManager() {
    // OnCreate, not this method, stores the instance.
    return instance ? *instance : Object::Create("ResourceCollectAnimManager").Add<ResourceClaimAnimation>();
}

void ResourceClaimAnimation::OnCreate() {
    if (instance) return Self().Destroy();
    instance = this;
}

void ResourceClaimAnimation::PlayResourceClaimAnimation(int total, const Object& startPos, const Object& endPos,
                                                        Object& canvas, std::function<void()> funcToCall,
                                                        CanvasType canvasType, float lingerSeconds) {
    ChooseIconSize(canvasType);
    Start(Fly(std::min(total, kMostIcons), startPos.Position(), endPos.Position(), canvas, lingerSeconds,
              std::move(funcToCall)));
}

Routine ResourceClaimAnimation::Fly(int count, Vec3 start, Vec3 end, Ref<Object> canvas, float lingerSeconds,
                                    std::function<void()> funcToCall) {
    // The panel that holds the icons may be closed under them.
    std::vector<Ref<Object>> icons;
    // A total of 0 launches one icon and a negative total none. The waits go on even if the canvas
    // is gone, so the callback keeps its timing.
    for (int i = 0; i <= count; ++i) {
        if (canvas) icons.emplace_back(Launch(start, end, *canvas));
        co_await Seconds(kSecondsBetweenIcons);
    }
    co_await Seconds(lingerSeconds);
    for (const auto& icon : icons) {
        if (icon) icon->Destroy();
    }
    if (funcToCall) funcToCall();
}

}  // namespace Kestrune_Features
