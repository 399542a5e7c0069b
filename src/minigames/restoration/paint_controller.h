#pragma once

#include "engine/prelude.h"

namespace Engine {
class Camera;
class Image;
struct Ray;
struct RayHit;
}  // namespace Engine

namespace DIYCar {

/// The finger's tool: where it meets the car it shows the tool and its effect, lays foam, rinses foam away and sounds,
/// and hands the same hit to the decal painter of the tool that is shown, which paints it.
class PaintController : public Component {
public:
    enum class choices { FOAM = 0, WATER = 1, DENT = 2, PAINT = 3, None = 4 };

    void Bind(Binder& settings) override;
    void OnFirstFrame() override { paintIconObj->SetLocalPosition(kZero); }
    void OnFrame() override;

    /// Lets the water reach every blob that was laid.
    void activateMeshFoams() const;
    void setSprayColor(Color color);

    Ref<Object> foamer, washer, denter, painter;
    Ref<Object> paintIconObj;
    Ref<Object> particleObj;
    Ref<Object> foamIcon, waterIcon, dentIcon, paintIcon;
    Ref<Object> foamParticle, waterParticle, dentParticle, smokeParticle;
    Ref<Image> sprayGun;
    Color sprayColor = kWhite;
    bool foamactive = false;
    bool dentActive = false;
    std::string foamObj;  ///< The template of one blob of foam.
    Ref<Object> foamParent;
    Vec3 lastPositionFoam{0};
    choices choice = choices::FOAM;
    bool touched = false;
    bool touchBreak = false;

private:
    static constexpr float kFoamSpacing = 0.175f;  ///< Units between blobs.
    static constexpr float kFoamLift = 0.05f;      ///< Toward the camera, so that a blob sits on the paint.

    void LeaveCar();
    /// Hands a hit on the car to the shown tool's painter; answers whether it was one.
    bool Paint(const Ray& ray, const RayHit& hit) const;
    void LiftTools() const;
    void TouchCar(Vec3 point, const Camera& camera);
    void TouchFoam(Object& blob);
    void LayFoam(Vec3 point, const Camera& camera);
};

}  // namespace DIYCar
