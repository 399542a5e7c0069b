/*
 * Checks how much of a picture has to read the shadow map. The first tests give ShadedPart a box,
 * the matrices between box, sun and eye and the bounds of a shadow, and compare its rectangle with
 * points projected by hand. The later ones add casters and receivers to a DrawList, sort it and
 * read back the rectangles found for each item. The last one fills ShadedRects directly.
 * Rectangles and points are in clip coordinates after the division by w, from -1 to 1.
 */
#include "engine/render/shaded_part.h"

#include <algorithm>
#include <random>

#include "engine/render/draw_list.h"
#include "meshes.h"

namespace {

/// The eye of a race: above and behind, looking down the road; the sun high and to one side.
const View kEye{{0, 3, -6}, FromEuler({20, 0, 0}), {}, 0.5625f};
const View kSun{{4, 20, 0},
                LookRotation(Normalized(Vec3(-0.2f, -1, 0.1f))),
                {.nearClip = 0, .farClip = 60, .orthographic = true, .orthographicSize = 15}};

// Both edges count as inside, and the slack forgives rounding between the two ways a point is
// projected.
bool Holds(const ViewRect& rect, Vec2 point) {
    constexpr float kSlack = 1e-3f;
    return glm::all(glm::greaterThanEqual(point, rect.min - kSlack)) &&
           glm::all(glm::lessThanEqual(point, rect.max + kSlack));
}

}  // namespace

TEST(ShadedPart, HoldsEveryPointOfTheBoxBehindTheShadowAndLittleMore) {
    // A long, turned stretch of road, and the shadow of something small standing on it.
    const Bounds road{{-1.5f, -0.2f, -10}, {1.5f, 0.2f, 10}};
    const Mat4 roadToWorld = Compose({0.5f, 0, 8}, FromEuler({0, 15, 0}), Vec3(1));
    const Mat4 worldToSun = kSun.WorldToClip();
    // Goes back from the sun's clip space to the world and on into the eye's, since the shadow's
    // bounds are given in the sun's space.
    const Mat4 sunToEye = kEye.WorldToClip() * glm::inverse(worldToSun);
    // The sun is orthographic, so w stays 1 and can be dropped without a division.
    const Vec3 under = Vec3(worldToSun * Vec4(0.3f, 0.5f, 4, 1));
    const Bounds shadow{under - Vec3(0.04f, 0.04f, 0.02f), under + Vec3(0.04f, 0.04f, 0.02f)};

    const std::optional<ViewRect> shaded = ShadedPart(road, worldToSun * roadToWorld, shadow, sunToEye);
    ASSERT_TRUE(shaded);
    const ViewRect covered = CoveredPart(road, kEye.WorldToClip() * roadToWorld);
    EXPECT_LT(shaded->Area(), 0.2f * covered.Area());

    std::mt19937 chance(7);
    std::uniform_real_distribution<float> share(0, 1);
    // Counts the samples that reach the check, for a loop that skipped them all would pass without
    // testing anything.
    int behind = 0;
    for (int i = 0; i < 20000; ++i) {
        const Vec3 local = glm::mix(road.min, road.max, Vec3(share(chance), share(chance), share(chance)));
        const Vec4 world = roadToWorld * Vec4(local, 1);
        const Vec3 sun = Vec3(worldToSun * world);
        // There is no upper limit on z: whatever lies further from the sun than the shadow's near
        // side counts as shaded, however deep.
        if (sun.x < shadow.min.x || sun.x > shadow.max.x || sun.y < shadow.min.y || sun.y > shadow.max.y ||
            sun.z < shadow.min.z) {
            continue;
        }
        ++behind;
        const Vec4 clip = kEye.WorldToClip() * world;
        EXPECT_TRUE(Holds(*shaded, Vec2(clip) / clip.w)) << "a shaded point outside at " << i;
    }
    EXPECT_GT(behind, 20);
}

TEST(ShadedPart, IsNothingBesideTheShadowAndTheWholeViewBehindTheEye) {
    const Bounds box{Vec3(-1), Vec3(1)};
    const Mat4 worldToSun = kSun.WorldToClip();
    const Mat4 sunToEye = kEye.WorldToClip() * glm::inverse(worldToSun);
    const Vec3 far = Vec3(worldToSun * Vec4(10, 0, 30, 1));
    EXPECT_FALSE(ShadedPart(box, worldToSun, {far - 0.01f, far + 0.01f}, sunToEye));

    // The box stands around the eye, and the shadow falls on all of it.
    const Mat4 aroundEye = worldToSun * Compose(kEye.position, kNoRotation, Vec3(4));
    // Reaches beyond clip space on each axis, so the shadow spares no part of the box. Corners
    // behind the eye have no place in the view, which leaves the whole view as the answer.
    const Bounds everywhere{Vec3(-2, -2, -2), Vec3(2, 2, 2)};
    const std::optional<ViewRect> shaded = ShadedPart(box, aroundEye, everywhere, sunToEye);
    ASSERT_TRUE(shaded);
    EXPECT_TRUE(shaded->IsWhole());
}

TEST(DrawList, ALargeReceiverReadsShadowsOnlyAroundThemAndASmallOneWhole) {
    const MeshPtr square = Square();
    const Material material;
    DrawList list(kEye, {.sunDirection = kSun.Forward()});
    const Quat flat = FromEuler({90, 0, 0});
    list.Add(*square, material, Compose({0, 0, 10}, flat, Vec3(30)));                              // The ground.
    list.Add(*square, material, Compose({0, 0.6f, 6}, kNoRotation, Vec3(0.4f)), {.casts = true});  // A racer.
    list.Add(*square, material, Compose({0, 0.3f, 6.05f}, kNoRotation, Vec3(0.3f)));               // Its feet.
    list.Sort();

    ASSERT_EQ(list.Opaque().size(), 3);
    for (const DrawItem& item : list.Opaque()) {
        ASSERT_TRUE(item.receivesShadows);
        // Sorting may move the items, so the ground is told by its size: scaled by 30, against 0.4
        // and 0.3.
        const bool ground = item.bounds.Size().x > 20;
        EXPECT_EQ(item.shadowed.IsWhole(), !ground);
        if (!ground) continue;
        EXPECT_LT(item.shadowed.Area(), 0.5f);
        // Where the racer's shadow lands on the ground.
        const Ray sunlight{{0, 0.6f, 6}, kSun.Forward()};
        // The direction's y is negative, so the distance is positive. Falling 0.6, the ray drifts
        // by -0.12 in x and 0.06 in z and lands at (-0.12, 0, 6.06).
        const Vec3 landing = sunlight.At(-0.6f / sunlight.direction.y);
        const Vec4 clip = kEye.WorldToClip() * Vec4(landing, 1);
        ASSERT_EQ(item.shadowed.Parts().size(), 1u);
        EXPECT_TRUE(Holds(item.shadowed.Parts()[0], Vec2(clip) / clip.w));
    }
}

TEST(DrawList, AReceiverReadsShadowsAroundEachGroupOfCastersApartAndNotBesideTheView) {
    const MeshPtr square = Square();
    const Material material;
    const Quat flat = FromEuler({90, 0, 0});
    const auto landing = [](Vec3 caster) {
        const Ray sunlight{caster, kSun.Forward()};
        const Vec4 clip = kEye.WorldToClip() * Vec4(sunlight.At(-caster.y / sunlight.direction.y), 1);
        return Vec2(clip) / clip.w;
    };
    // Builds a fresh list for the ground and the given racers. The rectangles are returned by
    // value, since the list ends with the call.
    const auto shadowedWith = [&](std::initializer_list<Vec3> racers) {
        DrawList list(kEye, {.sunDirection = kSun.Forward()});
        list.Add(*square, material, Compose({0, 0, 10}, flat, Vec3(30)));
        for (const Vec3 racer : racers) {
            // A body and its wheel, whose shadows overlap.
            list.Add(*square, material, Compose(racer, kNoRotation, Vec3(0.4f)), {.casts = true});
            list.Add(*square, material, Compose(racer + Vec3(0.1f, -0.2f, 0), kNoRotation, Vec3(0.2f)),
                     {.casts = true});
        }
        list.Sort();
        // Takes the ground to be the last opaque item, which relies on Sort having run.
        return list.Opaque().back().shadowed;
    };
    const Vec3 left{-2, 0.6f, 6}, right{2.5f, 0.6f, 9};

    const ShadedRects both = shadowedWith({left, right});
    // Four casters make two parts: each body joins its wheel, and the racers stay apart.
    ASSERT_EQ(both.Parts().size(), 2u);
    for (const Vec3 racer : {left, right}) {
        EXPECT_TRUE(
            std::ranges::any_of(both.Parts(), [&](const ViewRect& part) { return Holds(part, landing(racer)); }));
    }
    const ViewRect joined = both.Parts()[0].Joined(both.Parts()[1]);
    EXPECT_LT(both.Area(), 0.6f * joined.Area());
    EXPECT_FALSE(std::ranges::any_of(both.Parts(), [&](const ViewRect& part) {
        return Holds(part, (landing(left) + landing(right)) * 0.5f);
    })) << "nothing between them reads the map";

    // A racer far behind the camera casts its shadow beside the view: only the one in view is read.
    const ShadedRects one = shadowedWith({left});
    const ShadedRects withOneBehind = shadowedWith({left, {0, 0.6f, -30}});
    ASSERT_EQ(withOneBehind.Parts().size(), 1u);
    EXPECT_EQ(withOneBehind.Parts()[0], one.Parts()[0]);
}

TEST(ShadedRects, KeepsAFewJoiningTheNearestWhenThereWouldBeMore) {
    // Starts from None, because a default one is whole, as the last check shows.
    ShadedRects rects = ShadedRects::None();
    EXPECT_TRUE(rects.IsEmpty());
    const std::array<ViewRect, 4> added{ViewRect{{-1, -1}, {-0.8f, -0.8f}}, ViewRect{{0.8f, 0.8f}, {1, 1}},
                                        ViewRect{{-1, 0.8f}, {-0.8f, 1}}, ViewRect{{-0.7f, -1}, {-0.5f, -0.8f}}};
    for (const ViewRect& rect : added) rects.Add(rect);
    ASSERT_EQ(rects.Parts().size(), ShadedRects::kMost);
    const ViewRect nearest = added[0].Joined(added[3]);
    EXPECT_TRUE(std::ranges::find(rects.Parts(), nearest) != rects.Parts().end());
    // The joined pair spans 0.5 by 0.2, which makes 0.1 with the gap between them, and the other
    // two add 0.04 each.
    EXPECT_FLOAT_EQ(rects.Area(), nearest.Area() + added[1].Area() + added[2].Area());
    EXPECT_TRUE(ShadedRects().IsWhole());
}
