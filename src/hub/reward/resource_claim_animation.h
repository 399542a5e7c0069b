#pragma once

#include "engine/prelude.h"

namespace Kestrune_Features {

/// Sets the size of the flying icons. `Default` keeps the size that was set last.
enum class CanvasType { Default, Canvas_1080_1920, Canvas_640_1136 };

/// Coins that burst from a point of the screen and fly to their counter.
class ResourceClaimAnimation : public Component {
public:
    /// The scene's own, made on first use.
    static ResourceClaimAnimation& SharedManager();

    /// Flies one icon more than `total`, and 11 at most, as children of `canvas`. `funcToCall` runs `lingerSeconds`
    /// after the last has set out, unless the scene ends first; wrap it in `Guard`.
    void PlayResourceClaimAnimation(int total, const Object& startPos, const Object& endPos, Object& canvas,
                                    std::function<void()> funcToCall, CanvasType canvasType = CanvasType::Default,
                                    float lingerSeconds = 1);

    void OnCreate() override;

private:
    static Routine Fly(int count, Vec3 start, Vec3 end, Ref<Object> canvas, float lingerSeconds,
                       std::function<void()> funcToCall);

    static inline Ref<ResourceClaimAnimation> instance;
};

}  // namespace Kestrune_Features
