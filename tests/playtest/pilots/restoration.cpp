#include "playtest/pilots/restoration.h"

#include "engine/paint/change_counter.h"
#include "engine/paint/paintable_texture.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"

namespace Playtest::Restoration {
namespace {

constexpr float kSweepSpeed = 1400;  ///< Screen units a second: a brisk rub.
constexpr float kRowStep = 70;       ///< Screen units between the rows of a sweep.
constexpr int kSpotsPerRound = 6;
constexpr float kSpotStroke = 60;  ///< Half the length of a rub over one spot.

bool Won() {
    const Object* panel = FindObject("winPanel");
    return panel && panel->IsActive();
}

/// The car being worked on, while a tool is in use on it.
Object* WorkedCar() {
    Object* car = FindObject("realCar");
    return car && car->IsActive() ? car : nullptr;
}

/// The car's outline on the screen.
std::optional<Area> ScreenArea(const Object& car) {
    const Ref<Camera> camera = Camera::Main();
    const Bounds bounds = WorldBoundsOf(car);
    if (!camera || bounds.IsEmpty()) return std::nullopt;
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high(std::numeric_limits<float>::lowest());
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point((corner & 1) ? bounds.max.x : bounds.min.x, (corner & 2) ? bounds.max.y : bounds.min.y,
                         (corner & 4) ? bounds.max.z : bounds.min.z);
        const Vec2 seen(camera->WorldToScreenPoint(point));
        low = glm::min(low, seen);
        high = glm::max(high, seen);
    }
    // The corners of the box stand off the car; the middle is where it is.
    const Vec2 inset = (high - low) * 0.12f;
    return Area{low + inset, high - low - inset * 2.f};
}

void MoveAtPace(Driver& driver, Vec2 from, Vec2 to) {
    driver.Move(to, glm::distance(from, to) / kSweepSpeed);
}

/// One pass over the whole car, row by row, without lifting the finger.
void Sweep(Driver& driver, const Area& area) {
    Vec2 at = area.origin + Vec2(0, area.size.y);
    driver.Press(at);
    for (float y = area.End().y; y >= area.origin.y && !Won(); y -= kRowStep) {
        const Vec2 start(at.x, y);
        MoveAtPace(driver, at, start);
        const Vec2 end(at.x <= area.Center().x ? area.End().x : area.origin.x, y);
        MoveAtPace(driver, start, end);
        at = end;
    }
    driver.Release();
}

/// Counted pixels of the counter in use that have not changed yet, as places on the screen.
std::vector<Vec2> SpotsLeft(const Object& car) {
    std::vector<Vec2> spots;
    const Ref<Camera> camera = Camera::Main();
    const ChangeCounter* counter = nullptr;
    for (const ChangeCounter* active : ChangeCounter::AllActive()) {
        if (active->Paintable().Self().IsWithin(car)) counter = active;
    }
    if (!camera || !counter) return spots;
    PaintableTexture& paintable = counter->Paintable();
    const PaintAtlas& atlas = paintable.Atlas();
    const Picture& now = paintable.Current()->Pixels();
    const std::size_t stride = std::max<std::size_t>(atlas.texels.size() / 4000, 1);
    for (std::size_t i = 0; i < atlas.texels.size(); i += stride) {
        const SurfaceTexel& texel = atlas.texels[i];
        if (now.pixels[texel.pixel].a < PaintableTexture::kCountedAlpha) continue;
        if (!counter->IsChangedAt(texel.pixel)) {
            spots.emplace_back(camera->WorldToScreenPoint(paintable.Self().TransformPoint(texel.position)));
        }
    }
    return spots;
}

void RubSpots(Driver& driver, const Object& car) {
    std::vector<Vec2> spots = SpotsLeft(car);
    if (spots.empty()) return;
    for (int k = 0; k < kSpotsPerRound && !Won(); ++k) {
        const Vec2 spot = spots[(spots.size() * k) / kSpotsPerRound];
        const Vec2 left = spot - Vec2(kSpotStroke, 0);
        const Vec2 right = spot + Vec2(kSpotStroke, 0);
        driver.Press(left);
        MoveAtPace(driver, left, right);
        MoveAtPace(driver, right, left);
        driver.Release();
    }
}

}  // namespace

void Play(Driver& driver) {
    for (int round = 0; !Won(); ++round) {
        Object* car = WorkedCar();
        const std::optional<Area> area = car ? ScreenArea(*car) : std::nullopt;
        if (!area) {
            driver.Frame();
            continue;
        }
        // A fresh phase gets a couple of sweeps; then the finger seeks out what is left.
        if (round % 4 < 2) {
            Sweep(driver, *area);
        } else {
            RubSpots(driver, *car);
        }
        driver.Frame();
    }
    driver.Until("winPanel", 3);
}

}  // namespace Playtest::Restoration
