/*
 * Renders small scenes into an offscreen window and checks the colours of single pixels, whole
 * frames or the renderer's statistics. A test spawns objects from template text, changes the
 * camera, environment or overlay, calls Draw, and then looks up points in the picture that was
 * read back. Many tests draw several times in a row, because what the renderer keeps from one
 * frame to the next is what they are about; there the order and number of draws is part of the
 * test. The environment and the screen are reached through static calls, while the window,
 * renderer, camera and overlay belong to the fixture.
 */
#include "engine/render/renderer.h"

#include <GLES3/gl3.h>

#include "engine/core/caches.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "meshes.h"
#include "platform/window/window.h"

namespace {

constexpr IVec2 kWindowSize{200, 160};
constexpr Color32 kRed{255, 0, 0};
constexpr Color32 kGreen{0, 255, 0};
constexpr Color32 kBlue{0, 0, 255};
constexpr Color32 kDark{0, 0, 0};

/// Draws into a window with side bars, through a camera at the origin that shows black.
class RendererTest : public EngineTest {
protected:
    // Runs after the members below are built, so the window and the renderer exist before the
    // screen learns the window's size. Viewport and Size are read afresh at each use and follow
    // from it.
    RendererTest() { Screen::SetWindow(kWindowSize, Screen::Dpi()); }

    // Replaces `frame` with what was just drawn. The lookups below read that copy and not the
    // card, so a change to the scene shows in them only after another Draw.
    void Draw() {
        renderer->DrawFrame(overlay);
        frame = renderer->ReadPixels();
    }

    // Turns a point in screen units into a pixel: its share of the screen's size, scaled to the
    // viewport and moved by the viewport's origin. Size() * 0.5 gives the viewport's middle, and a
    // negative x gives a pixel in the left bar.
    Color32 OnScreen(Vec2 point) const {
        const auto [origin, size] = Screen::Viewport();
        const IVec2 pixel = origin + IVec2(point / Screen::Size() * Vec2(size));
        return frame.At(pixel.x, pixel.y);
    }

    // Goes through the camera as it stands now, so a camera moved since the last Draw would have
    // the wrong pixel of the old frame looked up.
    Color32 InWorld(Vec3 point) const { return OnScreen(camera.WorldToScreenPoint(point)); }

    /// One unlit colour behind everything the camera sees, under the sky, to change from frame to frame.
    MeshRenderer& SpawnBackground() {
        // The square, 40 wide at depth 6, fills the view. Tests that need a camera which clears
        // its colours set the backdrop back to Color themselves.
        camera.backdrop = Backdrop::Sky;
        return SpawnSquares(R"({"position": [0, 0, 6], "scale": 40, "material": {"unlit": true}})")
            .Require<MeshRenderer>();
    }

    /// A pad over the lower half, whose camera paints it all with a green square of its own, its "paper".
    Camera& SpawnPad() {
        // The pad looks from z = -100 at a paper at -90, behind the main camera, and sees layer 9
        // alone, so neither camera shows the other's things. Depth 1 has it drawn after the main
        // camera. With no backdrop, it is the paper, much wider than the pad's view, that paints
        // each of its pixels.
        Camera& pad = SpawnJson(R"({"position": [0, 0, -100], "camera": {"orthographic": 1, "layers": [9],
                                     "backdrop": "none", "depth": 1}})")
                          .Require<Camera>();
        // The viewport is in fractions of the screen and the cover in screen units. Both describe
        // the same lower half, and must go on doing so: a cover promises that everything under it
        // gets painted.
        pad.viewport = {{0, 0}, {1, 0.5f}};
        pad.cover = Area{{0, 0}, Screen::Size() * Vec2(1, 0.5f)};
        SpawnSquares(R"({"name": "paper", "layer": 9, "position": [0, 0, -90], "scale": 10,
                         "material": {"color": "#00ff00", "unlit": true}})");
        return pad;
    }

    /// Draws with `background` showing `behind`, seen at `beside`, and gives what shows at `at`.
    Color32 DrawnOver(MeshRenderer& background, Color32 behind, Vec2 beside, Vec2 at) {
        // Only the material's colour changes here, so whatever else differs between two frames
        // comes from the calling test. The check at `beside` proves that the new colour was really
        // drawn and that the frame as a whole was not just kept.
        background.OwnMaterial().color = Unpack(behind);
        Draw();
        EXPECT_EQ(OnScreen(beside), behind);
        return OnScreen(at);
    }

    // Members are built in this order and destroyed in reverse, so the window is there for as long
    // as the renderer is.
    Platform::Window window{"", kWindowSize, Platform::Window::Kind::Offscreen};
    // Optional so that a test can put a new renderer in its place with emplace, while the window,
    // the scene and the textures live on.
    std::optional<Renderer> renderer{std::in_place};
    Camera& camera = SpawnJson(R"({"camera": {"backdrop": "color"}})").Require<Camera>();
    Overlay overlay;
    Picture frame;
};

TEST_F(RendererTest, ShowsClockwiseFacesWhereTheCameraSaysTheyAre) {
    // Turning a square by 180 degrees shows its back, which is culled unless the material is
    // two-sided. The scale of -1 in x reverses the winding but not the side that faces the camera,
    // so that square must stay visible.
    SpawnSquares(R"({"position": [0, 0, 6], "children": [
        {"position": [1.5, 2, 0], "material": {"color": "#ff0000", "unlit": true}},
        {"position": [-1.5, 2, 0], "rotation": [0, 180, 0], "material": {}},
        {"position": [1.5, -2, 0], "scale": [-1, 1, 1], "material": {"color": "#00ff00", "unlit": true}},
        {"position": [-1.5, -2, 0], "rotation": [0, 180, 0], "material": {"color": "#0000ff", "unlit": true, "twoSided": true}},
        {"layer": 3, "material": {}}]})");
    // Leaves only the lowest bit set, which takes the square on layer 3 out of the view. It would
    // otherwise show in the middle, at (0, 0, 6).
    camera.layerMask = 1;
    Draw();

    EXPECT_EQ(InWorld({1.5f, 2, 6}), kRed);
    EXPECT_EQ(InWorld({-1.5f, 2, 6}), kDark) << "a back face";
    EXPECT_EQ(InWorld({1.5f, -2, 6}), kGreen) << "a mirrored face";
    EXPECT_EQ(InWorld({-1.5f, -2, 6}), kBlue);
    EXPECT_EQ(InWorld({0, 0, 6}), kDark) << "a hidden layer";
}

TEST_F(RendererTest, AFlatMatteFaceLitAtItsCornersLooksAsOneLitPixelByPixel) {
    // The same square turned to the sun, matte and flat; two-sided, the second is lit pixel by pixel.
    Object& scene = SpawnSquares(R"({"position": [0, 0, 6], "rotation": [30, 40, 0], "children": [
        {"position": [-1, 0, 0], "material": {"color": "#d08040"}},
        {"position": [1, 0, 0], "material": {"color": "#d08040", "twoSided": true}}]})");
    // Lighting at the corners is open to flat meshes only. Without this check both squares could
    // be lit pixel by pixel, and the comparison would prove nothing.
    ASSERT_TRUE(scene.Child(0).Require<MeshRenderer>().mesh->IsFlat());
    Draw();
    const Color32 corners = InWorld(scene.Child(0).Position()), pixels = InWorld(scene.Child(1).Position());
    EXPECT_NE(corners, (Color32{0xd0, 0x80, 0x40})) << "it is lit";
    // The two ways of lighting may round differently, so a difference of one step is let through.
    EXPECT_NEAR(corners.r, pixels.r, 1);
    EXPECT_NEAR(corners.g, pixels.g, 1);
    EXPECT_NEAR(corners.b, pixels.b, 1);

    MeshData bent = Square()->Geometry();
    // One normal that leans away is enough: colours worked out at the corners and interpolated
    // would no longer match lighting worked out at each pixel.
    bent.vertices[0].normal = Normalized(Vec3(0.3f, 0, -1));
    EXPECT_FALSE(Mesh(bent).IsFlat());
}

TEST_F(RendererTest, AMeshReachesItsLastVertexHoweverManyItHas) {
    Object& square = SpawnSquares(R"({"position": [0, 0, 6], "material": {"unlit": true}})");
    // Around where the card's indices need more than 16 bits: all but the last four vertices lie at one point.
    for (const std::size_t count : {std::size_t{4}, std::size_t{65536}, std::size_t{65537}, std::size_t{70000}}) {
        // The first triangle is a mere point, and the last two make the visible square from the
        // last four vertices. With 65537 vertices those are 65533 to 65536, and 65536 is the first
        // index that 16 bits can't hold. With 4 vertices `last` is 0 and the square is all there
        // is.
        MeshData data;
        data.vertices.resize(count - 4, Vertex{.position = Vec3(0)});
        for (const Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
            data.vertices.push_back({Vec3(corner, 0), -kForward, Vec2(0), kRed, {}});
        }
        const auto last = static_cast<std::uint32_t>(count - 4);
        data.indices = {0, 0, 0, last, last + 1, last + 2, last, last + 2, last + 3};
        square.Require<MeshRenderer>().mesh = std::make_shared<Mesh>(data);
        Draw();
        EXPECT_EQ(InWorld({0.5f, 0.5f, 6}), kRed) << count << " vertices";
    }
}

TEST_F(RendererTest, AMaterialGlowsOnlyWhileItHasEmission) {
    Object& scene = SpawnSquares(R"({"position": [0, 0, 6], "children": [
        {"position": [-1.5, 0, 0], "material": {"color": "#000080", "unlit": true, "emission": "#ff0000"}},
        {"position": [1.5, 0, 0], "material": {"color": "#000080", "unlit": true}}]})");
    Draw();
    EXPECT_EQ(InWorld({-1.5f, 0, 6}), (Color32{255, 0, 128}));
    EXPECT_EQ(InWorld({1.5f, 0, 6}), (Color32{0, 0, 128}));

    // The same material is changed between draws, so whether it glows has to be decided from its
    // present value each time. Emission is added to the colour: red on (0, 0, 128) gives (255, 0,
    // 128).
    Material& glowing = scene.Children().front()->Require<MeshRenderer>().OwnMaterial();
    glowing.emission = kBlack;
    Draw();
    EXPECT_EQ(InWorld({-1.5f, 0, 6}), (Color32{0, 0, 128})) << "its glow put out";
    glowing.emission = Color::Hex(0x00ff00);
    Draw();
    EXPECT_EQ(InWorld({-1.5f, 0, 6}), (Color32{0, 255, 128})) << "lit again";
}

TEST_F(RendererTest, BlendsFromFarToNearBehindOpaqueThings) {
    SpawnSquares(R"({"children": [
        {"position": [0, 0, 3], "material": {"color": "#ff000080", "unlit": true}},
        {"position": [0, 0, 4], "material": {"color": "#00ff00", "blend": "additive", "unlit": true}},
        {"position": [0, 0, 6], "material": {"blend": "additive", "unlit": true}},
        {"position": [0, 0, 5], "material": {"color": "#0000ff", "unlit": true}}]})");
    Draw();
    // Worked from the back: the additive white at depth 6 is hidden by the opaque blue at 5, green
    // is added to give (0, 255, 255), and red at 128/255 over that gives (128, 127, 127). Had red
    // been blended before green, the result would be (128, 255, 127).
    EXPECT_EQ(InWorld({0, 0, 3}), (Color32{128, 127, 127}));
}

TEST_F(RendererTest, ShadowsFallAlongTheSunlightAndLeaveLitFacesClean) {
    // This light moves as far in x as in z, so the caster at (-1, 0, 6) throws its shadow 2
    // further back at (1, 0, 8). From the origin that spot is seen past the caster, which doesn't
    // hide it.
    Environment::Current().sunDirection = {1, 0, 1};
    Object& scene = SpawnSquares(R"({"children": [
        {"position": [0, 0, 8], "scale": 9, "material": {}, "shadows": {}},
        {"name": "caster", "position": [-1, 0, 6], "material": {}, "shadows": {}}]})");
    Draw();
    const Color32 shade = InWorld({1, 0, 8});
    scene.Require("caster").Require<MeshRenderer>().castsShadows = false;
    Draw();
    EXPECT_LT(shade.r, InWorld({1, 0, 8}).r - 50);

    // Taken with the small square no longer casting but the large one still casting, so only a
    // shadow of the large square on itself could be in it. Turning shadows off altogether must
    // then leave every pixel the same.
    const Picture selfShadowed = frame;
    Environment::Current().shadowStrength = 0;
    Draw();
    EXPECT_TRUE(selfShadowed.pixels == frame.pixels);
}

TEST_F(RendererTest, AShadowGoesWithItsCasterAndLeavesNothingWhereItWas) {
    Environment::Current().sunDirection = {1, 0, 1};
    // A receiver small enough to read the shadow map all over, wherever the caster's shadow falls on it.
    Object& scene = SpawnSquares(R"({"children": [
        {"position": [1, 0.4, 8], "material": {}, "shadows": {"cast": false}},
        {"name": "caster", "position": [-1, 0, 6], "scale": 0.3, "material": {}, "shadows": {}}]})");
    Object& caster = scene.Require("caster");
    // Draws once and samples both heights at which the shadow falls in turn. The caster is 0.3
    // high and moves by 0.8, so the two shadows never overlap.
    const auto look = [&] {
        Draw();
        return std::array{InWorld({1, 0, 8}), InWorld({1, 0.8f, 8})};
    };
    const std::array<Color32, 2> before = look();
    caster.SetPosition({-1, 0.8f, 6});
    const std::array<Color32, 2> after = look();
    caster.Require<MeshRenderer>().castsShadows = false;
    const std::array<Color32, 2> plain = look();

    EXPECT_LT(before[0].r, plain[0].r - 50) << "the shadow falls first below";
    // Compared exactly and not within a tolerance: even a faint remainder of the old shadow, left
    // in a shadow map that is used again, would fail here.
    EXPECT_EQ(after[0], plain[0]) << "nothing of it stays behind";
    EXPECT_LT(after[1].r, plain[1].r - 50) << "it goes with the caster";
}

TEST_F(RendererTest, ALargeReceiverShowsShadowsWhereTheyFallAndItsTrianglesInTheirOrderEverywhere) {
    Environment::Current().sunDirection = {1, 0, 1};
    // The ground, a large receiver: two squares in one plane and one mesh, the later green over the earlier red.
    MeshData ground{{}, {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7}};
    // The two squares share one plane, so depth can't tell them apart and only the order of the
    // triangles puts green on top. Drawing the shadowed and the plain parts of the ground
    // separately must not upset that order.
    for (const Color32 color : {kRed, kGreen}) {
        for (const Vec2 uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
            ground.vertices.push_back({Vec3((uv - 0.5f) * 12.0f, 0), -kForward, uv, color, {.gloss = 0}});
        }
    }
    Object& scene = SpawnSquares(R"({"children": [
        {"name": "ground", "position": [0, 0, 8], "material": {}, "shadows": {"cast": false}},
        {"name": "caster", "position": [-1, 0, 6], "material": {}, "shadows": {}},
        {"name": "apart", "position": [-5, -1, 6], "material": {}, "shadows": {}}]})");
    scene.Require("ground").Require<MeshRenderer>().mesh = std::make_shared<Mesh>(ground);
    // Where the two casters' shadows fall, then places away from both, one of them between the two.
    const std::array<Vec3, 7> places{Vec3(1, 0, 8),    Vec3(-3, -1, 8),    Vec3(-2.5f, 3, 8), Vec3(2.5f, -3, 8),
                                     Vec3(2.5f, 3, 8), Vec3(-2.5f, -3, 8), Vec3(-1, -1, 8)};
    // Seven places are read from one frame. The first two are shadowed: the light carries (-1, 0,
    // 6) to (1, 0, 8) and (-5, -1, 6) to (-3, -1, 8).
    const auto look = [&] {
        Draw();
        std::array<Color32, 7> seen;
        std::ranges::transform(places, seen.begin(), [&](Vec3 place) { return InWorld(place); });
        return seen;
    };
    const std::array<Color32, 7> shadowed = look();
    Environment::Current().shadowStrength = 0;
    const std::array<Color32, 7> plain = look();

    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_LT(shadowed[i].g, plain[i].g - 20) << "a caster's shadow falls on the ground at " << i;
        EXPECT_GT(shadowed[i].g, shadowed[i].r) << "the later square stays on top in the shadow at " << i;
    }
    for (std::size_t i = 2; i < places.size(); ++i) {
        EXPECT_EQ(shadowed[i], plain[i]) << "away from the shadow the ground is as if there were none";
        EXPECT_GT(shadowed[i].g, shadowed[i].r + 100) << "the later square stays on top";
    }
}

TEST_F(RendererTest, ABlobShadowStaysOnTheGround) {
    // Against white even a soft shadow stands out. The shadow belongs at the ground's height of
    // -2, while the object's own place at height 0 must still show the background.
    camera.background = kWhite;
    SpawnJson(R"({"position": [0, 0, 6], "blobShadow": {"size": 2, "ground": -2}})");
    Draw();
    EXPECT_LT(InWorld({0, -2, 6}).r, 225);
    EXPECT_EQ(InWorld({0, 0, 6}), Color32{});
}

TEST_F(RendererTest, FogMeltsThingsIntoTheSkyJustAsTheyAreCulled) {
    camera.backdrop = Backdrop::Sky;
    Environment::Current().fogDensity = 0.16f;
    Draw();
    // Read before the wall exists, at the pixel that the wall will cover later, so that the two
    // colours can be compared directly.
    const Color32 sky = InWorld({0, 2, 6});
    Object& wall =
        SpawnSquares(R"({"position": [0, 0, 74], "scale": 80, "material": {"color": "#ff0000", "unlit": true}})");
    Draw();
    // Two triangles prove that the wall was drawn and not culled. Its colour matching the sky's is
    // therefore the work of the fog, and a wall that is culled a little further away would vanish
    // without a visible jump.
    EXPECT_EQ(renderer->Statistics().triangles, 2);
    EXPECT_NEAR(InWorld({0, 2, 6}).g, sky.g, 1);
    wall.SetPosition({0, 0, 6});
    Draw();
    EXPECT_EQ(InWorld({0, 2, 6}), kRed);
}

TEST_F(RendererTest, FogLookingDownTakesTheColourOfTheSkyBelowTheHorizon) {
    camera.backdrop = Backdrop::Sky;
    Environment& environment = Environment::Current();
    environment.fogDensity = 0.16f;
    environment.fog = true;
    environment.fogColor = Color::Hex(0x336699);
    // Pitching by 60 degrees makes the forward direction's y about -0.87, and the check below
    // confirms that the camera turned down and not up. The wall is placed along that direction and
    // turned with the camera, so it is met squarely at a distance of 74.
    camera.Self().SetRotation(FromEuler({60, 0, 0}));
    const Vec3 ahead = camera.Self().Forward();
    ASSERT_LT(ahead.y, -0.8f);
    Object& wall = SpawnSquares(R"({"scale": 80, "material": {"color": "#ff0000", "unlit": true}})");
    wall.SetPosition(ahead * 74.0f);
    wall.SetRotation(camera.Self().Rotation());
    Draw();
    const Color32 seen = OnScreen(Screen::Size() * 0.5f);
    for (const auto& [drawn, fog] : {std::pair(seen.r, 0x33), std::pair(seen.g, 0x66), std::pair(seen.b, 0x99)}) {
        EXPECT_NEAR(drawn, fog, 2);
    }
}

TEST_F(RendererTest, TheSkyGlowsAroundTheSunOnlyWhereItIsSeen) {
    camera.backdrop = Backdrop::Sky;
    const Vec3 toSun = Normalized(-Environment::Current().sunDirection);
    const auto centre = [&](Vec3 forward) {
        camera.Self().SetRotation(LookRotation(forward));
        Draw();
        return OnScreen(Screen::Size() * 0.5f);
    };
    // Turning x and z round but keeping y looks at the same height above the horizon on the
    // opposite side. Any change of the sky with height is then equal in both, and what is left is
    // the glow.
    const Color32 toward = centre(toSun), away = centre({-toSun.x, toSun.y, -toSun.z});
    EXPECT_GT(toward.r, away.r + 40);
}

TEST_F(RendererTest, ARenderOnceCameraWaitsForADrawnFrameAndKeepsItsPicture) {
    // The stage stands 100 to the side, out of the main camera's sight. Its square spans heights 0
    // to 1 in front of its camera, so the upper part of the target turns red and the lower part
    // keeps the background.
    Object& stage = SpawnSquares(
        R"({"position": [100, 0, 0], "camera": {"target": 32, "backdrop": "transparent", "renderOnce": true},
        "children": [{"position": [0, 0.5, 2], "material": {"color": "#ff0000", "unlit": true}}]})");
    camera.background = Unpack(kBlue);
    overlay.AddRectangle(stage.Require<Camera>().target, {{0, 0}, {1000, 1000}}, kWhite);
    // Updates pass here without anything being drawn. A camera that counted them as its one
    // rendering would leave the target empty.
    Frames(5);
    for (int i = 0; i < 2; ++i) {
        Draw();
        EXPECT_EQ(OnScreen({500, 700}), kRed);
        EXPECT_EQ(OnScreen({500, 300}), kBlue);
        // Hidden after the first Draw, so the second would show blue at the upper point if the
        // camera rendered again.
        stage.Child(0).Hide();
    }
}

TEST_F(RendererTest, TheOverlayIsClippedAndStaysBetweenTheBars) {
    overlay.AddRectangle(nullptr, {{-500, 0}, {3000, 700}}, Unpack(kRed));
    // A clip holds for what is added after it. The red rectangle before it keeps its full width,
    // while the green one, as large as the screen, is cut to 540 by 300.
    overlay.SetClip(Area{{0, 0}, {540, 300}});
    overlay.AddRectangle(nullptr, {{0, 0}, Screen::Size()}, Unpack(kGreen));
    Draw();

    EXPECT_EQ(OnScreen({520, 280}), kGreen);
    EXPECT_EQ(OnScreen({560, 280}), kRed);
    EXPECT_EQ(OnScreen({520, 320}), kRed);
    EXPECT_EQ(OnScreen({520, 720}), kDark);
    // The red rectangle begins at x = -500, so it would reach this pixel if the overlay were not
    // held inside the viewport.
    EXPECT_NE(OnScreen({-20, 280}), kRed);
}

TEST_F(RendererTest, ACoverageTextureShowsItsTintAsFarAsEachByteSaysAndFollowsEdits) {
    const auto mask = std::make_shared<CoverageTexture>(IVec2(3, 1), Sampling{.smooth = false});
    // With smoothing off each byte fills a clear third of the screen. The middle one lets red
    // through at 128/255 over blue, which gives (128, 0, 127).
    std::ranges::copy(std::array<std::uint8_t, 3>{0, 128, 255}, mask->EditCoverage({IVec2(0), IVec2(3, 1)}).begin());
    overlay.AddRectangle(nullptr, {{0, 0}, Screen::Size()}, Unpack(kBlue));
    overlay.AddRectangle(mask, {{0, 0}, Screen::Size()}, Unpack(kRed));
    const Vec2 size = Screen::Size();
    const auto third = [&](int at) { return OnScreen({size.x * (static_cast<float>(at) + 0.5f) / 3, size.y / 2}); };
    Draw();
    EXPECT_EQ(third(0), kBlue);
    EXPECT_EQ(third(1), (Color32{128, 0, 127}));
    EXPECT_EQ(third(2), kRed);

    // The texture has been drawn already, so the changed byte has to reach the card again without
    // the overlay being rebuilt.
    mask->EditCoverage({IVec2(0), IVec2(1)})[0] = 255;
    Draw();
    EXPECT_EQ(third(0), kRed);
}

TEST_F(RendererTest, TheSceneIsDrawnOnlyWhereNoOpaqueSheetOfTheOverlayHidesIt) {
    // A cover that nothing paints shows where the scene was left out: there what was drawn before stays.
    const float height = Screen::Size().y;
    camera.background = Unpack(kBlue);
    Draw();
    camera.background = Unpack(kGreen);
    // An area is an origin and a size, so this cover ends at half the height. At 0.1 of the height
    // the blue of the earlier frame survives, while 0.45, though also covered, lies close enough
    // to the edge to be drawn for the filter.
    overlay.AddCover({{-20, -20}, {1120, height / 2 + 20}});
    Draw();
    EXPECT_EQ(OnScreen({540, height * 0.1f}), kBlue);
    EXPECT_EQ(OnScreen({540, height * 0.45f}), kGreen) << "what the edge filter reads is drawn";
    EXPECT_EQ(OnScreen({540, height * 0.9f}), kGreen);

    camera.background = Unpack(kRed);
    // Added to the first cover, which still holds. The top now keeps the green of the last frame,
    // and red appears only in the band between the two.
    overlay.AddCover({{-20, height * 0.8f}, {1120, height}});
    Draw();
    EXPECT_EQ(OnScreen({540, height * 0.98f}), kGreen);
    EXPECT_EQ(OnScreen({540, height * 0.6f}), kRed);
    camera.background = kBlack;

    overlay.Clear();
    overlay.AddCover({{-20, -20}, {500, height}});
    // The first cover ends at x = -20 + 500 = 480 and this one starts at 520, so a strip 40 wide
    // is under neither.
    overlay.AddCover({{520, -20}, {600, height}});
    Draw();
    EXPECT_EQ(OnScreen({100, height * 0.1f}), kDark) << "a gap lets the scene be seen";

    SpawnSquares(R"({"position": [0, 0, 6], "scale": 4, "material": {}})");
    Draw();
    EXPECT_GT(renderer->Statistics().triangles, 0);
    overlay.AddCover({{-20, -20}, {1120, height + 20}});
    Draw();
    EXPECT_EQ(renderer->Statistics().triangles, 0) << "a scene wholly under a sheet is not drawn";
}

TEST_F(RendererTest, AnUnchangedSheetOfTheOverlayStaysAsTheSceneChangesAndFollowsEveryChangeToItOrItsPictures) {
    const float height = Screen::Size().y;
    const Area sheet{{-20, -20}, {1120, height / 2 + 20}};
    const auto paper = std::make_shared<Texture>(Picture({1, 1}, kRed));
    const auto icon = std::make_shared<RenderTexture>(IVec2(16));
    const Vec2 iconAt{540, height * 0.2f};
    // Rebuilds the overlay from nothing with the same contents but for the tint. The later checks
    // call it only when the vertices are meant to change; otherwise the overlay stays untouched,
    // so that a change of a picture alone has to be noticed.
    const auto build = [&](Color tint) {
        overlay.Clear();
        overlay.AddRectangle(paper, sheet, tint);
        overlay.AddRectangle(icon, {iconAt - 50.0f, Vec2(100)}, kWhite);
        overlay.AddCover(sheet);
        overlay.AddRectangle(nullptr, {{490, height * 0.8f}, Vec2(100)}, Unpack(kGreen));
    };
    const Vec2 onSheet{100, height * 0.2f}, overScene{540, height * 0.8f + 50};
    build(kWhite);
    // The sheet never changes while the scene does. The last rectangle lies outside the sheet,
    // over the scene, and would be lost if it were treated as part of what stays.
    for (const Color32 background : {kBlue, kRed, kBlue}) {
        camera.background = Unpack(background);
        Draw();
        EXPECT_EQ(OnScreen(onSheet), kRed);
        EXPECT_EQ(OnScreen(iconAt), kRed) << "a picture not yet drawn into is clear";
        EXPECT_EQ(OnScreen(overScene), kGreen) << "what lies over the scene is drawn again over it";
        EXPECT_EQ(OnScreen({100, height * 0.8f}), background);
    }
    camera.backdrop = Backdrop::None;
    Draw();
    EXPECT_EQ(OnScreen(onSheet), kRed) << "a camera that leaves pixels unpainted clears none under the sheet";

    paper->Edit().At(0, 0) = Pack(kWhite);
    Draw();
    EXPECT_EQ(OnScreen(onSheet), Pack(kWhite)) << "an edited picture";
    // The paper has just been edited to white, so the tint alone decides the colour.
    build(Unpack(kGreen));
    Draw();
    EXPECT_EQ(OnScreen(onSheet), kGreen) << "other vertices";
    Object& model = SpawnSquares(R"({"position": [0, 0, -50], "material": {"color": "#0000ff", "unlit": true}})");
    // The model stands behind the main camera and never shows in the scene itself. This view is
    // smaller than the square, so the whole icon turns blue.
    const View view{{0, 0, -54}, kNoRotation, {.orthographic = true, .orthographicSize = 0.25f}};
    renderer->DrawAlone(model, view, Environment{}, *icon);
    Draw();
    EXPECT_EQ(OnScreen(iconAt), kBlue) << "a picture drawn into";
}

TEST_F(RendererTest, ALayerShowsWhatItsOverlayDrawsAndIsDrawnAgainOnlyOnceThatChanges) {
    // A red square, and a see-through green one over its right half and beyond it.
    Overlay content;
    const auto build = [&](Color over) {
        content.Clear();
        content.AddRectangle(nullptr, {{0, 0}, {400, 400}}, Unpack(kRed));
        content.AddRectangle(nullptr, {{200, 0}, {400, 400}}, over);
    };
    build({0, 1, 0, 0.5f});
    const Vec2 at{96, 480};
    // One point on red alone, one where green lies over red, and one on green alone. The last is
    // the hardest for a layer, as its picture has to carry the half transparency on to the final
    // blend.
    const std::array<Vec2, 3> points{at + Vec2(100, 200), at + Vec2(300, 200), at + Vec2(500, 200)};
    overlay.Append(content, at);
    Draw();
    std::array<Color32, 3> direct{};
    std::ranges::transform(points, direct.begin(), [&](Vec2 point) { return OnScreen(point); });
    EXPECT_EQ(direct[0], kRed);

    // The layer's size is rounded up to whole pixels and then turned back into screen units, so
    // that each texel of the picture falls on one pixel. With smoothing off as well, the layer can
    // be compared with direct drawing to within one step.
    const float perUnit = static_cast<float>(Screen::Viewport().size.x) / Screen::Size().x;
    const IVec2 pixels(glm::ceil(Vec2(600, 400) * perUnit));
    const Vec2 size = Vec2(pixels) / perUnit;
    const auto picture = std::make_shared<RenderTexture>(pixels);
    picture->sampling = {.smooth = false};
    overlay.Clear();
    // The layer holds a pointer to `content`, which therefore has to outlive the draws. It is also
    // why rebuilding `content` further down changes the layer without adding it again.
    overlay.AddLayer({&content, picture, size});
    overlay.AddRectangle(picture, {at, size}, kWhite);
    Draw();
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Color32 shown = OnScreen(points[i]);
        for (int channel = 0; channel < 3; ++channel) {
            EXPECT_NEAR((&shown.r)[channel], (&direct[i].r)[channel], 1) << "as drawn directly, at " << i;
        }
    }
    const int drawing = renderer->Statistics()[Pass::Interface].triangles;
    Draw();
    // The content's two rectangles are four triangles. The rectangle that shows the finished
    // picture is still drawn in every frame.
    EXPECT_EQ(renderer->Statistics()[Pass::Interface].triangles, drawing - 4) << "the same layer is not drawn again";

    build(Unpack(kBlue));
    Draw();
    EXPECT_EQ(OnScreen(points[1]), kBlue) << "a changed layer is";
}

TEST_F(RendererTest, FramesInARowReachTheWindowWhenTheFirstCameraLeavesPixelsUnpaintedOrTheOverlayHidesEveryCamera) {
    // In play frames follow one another without waiting for the window, which shows each a little later.
    const auto inWindow = [&](Vec2 point) {
        // Calls DrawFrame directly, because Draw would read the pixels back after each frame and
        // so hide the case of frames that overlap. The result is then read from the window's own
        // framebuffer and not through the renderer.
        for (int i = 0; i < 3; ++i) renderer->DrawFrame(overlay);
        glFinish();
        const auto [origin, size] = Screen::Viewport();
        const IVec2 pixel = origin + IVec2(point / Screen::Size() * Vec2(size));
        Color32 shown;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glReadPixels(pixel.x, pixel.y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &shown);
        // The window's alpha says nothing about the picture, so it is set to opaque to compare
        // with the opaque constants.
        shown.a = 255;
        return shown;
    };
    const Vec2 middle = Screen::Size() / 2.0f;
    SpawnSquares(R"({"position": [0, 0, 6], "scale": 40, "material": {"color": "#ff0000", "unlit": true}})");
    camera.backdrop = Backdrop::None;
    EXPECT_EQ(inWindow(middle), kRed) << "a picture cleared for its first camera";

    overlay.AddRectangle(nullptr, {{-20, -20}, Screen::Size() + 40.0f}, Unpack(kGreen));
    overlay.AddCover({{-20, -20}, Screen::Size() + 40.0f});
    EXPECT_EQ(inWindow(middle), kGreen) << "a sheet of the overlay over every camera";
}

TEST_F(RendererTest, WhatALaterCameraOrTheOverlayPaintsOverIsLeftOutEvenWhereItSpansNoWholeRow) {
    SpawnSquares(R"({"position": [0, 0, 6], "scale": 40, "material": {"color": "#ff0000", "unlit": true}})");
    // With no layers and no backdrop this camera paints nothing, so the place that its cover
    // claims shows where the first camera was left out. A real cover has to be painted by its
    // camera.
    Camera& later = SpawnJson(R"({"camera": {"backdrop": "none", "layers": [], "depth": 1}})").Require<Camera>();
    const Vec2 size = Screen::Size();
    later.viewport = {{0, 0}, {1, 0.5f}};
    later.cover = Area{{0, 0}, size * Vec2(0.5f, 1)};  // reaching out of its viewport, where it paints nothing
    // The later camera's cover counts only in the lower left quarter, where it meets the viewport,
    // and this one takes the upper right quarter. Each is half as wide as the screen, and the two
    // other quarters must show red.
    overlay.AddCover({size * Vec2(0.5f, 0.5f), size * 0.5f});
    Draw();
    EXPECT_EQ(OnScreen(size * 0.25f), kDark) << "under the later camera's cover";
    EXPECT_EQ(OnScreen(size * 0.75f), kDark) << "under the overlay's cover";
    EXPECT_EQ(OnScreen(size * Vec2(0.75f, 0.25f)), kRed);
    EXPECT_EQ(OnScreen(size * Vec2(0.25f, 0.75f)), kRed);

    later.SetEnabled(false);
    Draw();
    EXPECT_EQ(OnScreen(size * 0.25f), kRed) << "a camera that is not drawn hides nothing";
}

TEST_F(RendererTest, ACameraKeepsWhatItPaintsUnderItsCoverOnlyWhileItWouldPaintItSoAndNothingElsePaintedThere) {
    const Vec2 size = Screen::Size();
    Camera& pad = SpawnPad();
    auto& paper = FindObject("paper")->Require<MeshRenderer>();
    MeshRenderer& scene = SpawnBackground();
    const Vec2 onPad = size * Vec2(0.5f, 0.25f), above = size * Vec2(0.5f, 0.75f);
    // Each call draws one frame with the scene's colour given, checks that colour above the pad
    // and returns the pad's. The calls build on one another: what can be kept depends on the frame
    // just before.
    const auto drawn = [&](Color32 behind) { return DrawnOver(scene, behind, above, onPad); };
    EXPECT_EQ(drawn(kBlue), kGreen);
    // Nothing was painted there before the first frame, so there is nothing to keep yet.
    EXPECT_EQ(renderer->Statistics().keptPixels, 0);
    EXPECT_EQ(drawn(kRed), kGreen);
    EXPECT_GT(renderer->Statistics().keptPixels, 0) << "kept while the scene beside it changes";

    paper.OwnMaterial().color = Unpack(kBlue);
    EXPECT_EQ(drawn(kRed), kBlue) << "a changed material";
    EXPECT_EQ(renderer->Statistics().keptPixels, 0);
    MeshData red = paper.mesh->Geometry();
    for (Vertex& vertex : red.vertices) vertex.color = kRed;
    paper.mesh->Set(red);
    // White lets the vertex colours through unchanged, so the red seen next can come only from the
    // mesh that was set again.
    paper.OwnMaterial().color = kWhite;
    EXPECT_EQ(drawn(kBlue), kRed) << "a changed mesh";

    pad.SetEnabled(false);
    EXPECT_EQ(drawn(kBlue), kBlue);
    // While the pad was off, the scene painted over its half. Keeping those pixels now would show
    // blue, so the pad has to paint them again.
    pad.SetEnabled(true);
    EXPECT_EQ(drawn(kGreen), kRed) << "after a frame that it did not paint";

    // A veil of the overlay over the pad: each frame blends it once over what the pad paints.
    overlay.AddRectangle(nullptr, {{-20, -20}, {size.x + 40, size.y / 2 + 20}}, {0, 0, 0, 0.5f});
    // The veil is see-through, so drawing it over pixels that already hold it would darken them
    // further with each frame. An equal colour in the next frame rules that out.
    const Color32 veiled = drawn(kGreen);
    EXPECT_NE(veiled, kRed);
    EXPECT_EQ(drawn(kGreen), veiled) << "not blended again over the frame before's";
    overlay.Clear();
    EXPECT_EQ(drawn(kGreen), kRed) << "gone with the veil";

    camera.backdrop = Backdrop::Color;
    // Two frames, since the first follows a change of backdrop. Only the second shows whether the
    // clearing wipes out what the pad would like to keep.
    for (int frame = 0; frame < 2; ++frame) {
        camera.background = Unpack(kBlue);
        Draw();
        EXPECT_EQ(OnScreen(onPad), kRed) << "over a camera that clears its colours under it";
    }
}

TEST_F(RendererTest, ACoverIsKeptButWhereTheOverlayOverItChangesWhichLeavesNoTraceThere) {
    SpawnPad();
    MeshRenderer& scene = SpawnBackground();
    const Vec2 size = Screen::Size();
    const Vec2 above = size * Vec2(0.5f, 0.75f), aside = size * Vec2(0.05f, 0.1f);
    // A faint veil over the pad that stays, and a black square that moves across it.
    const float side = size.x / 10;
    Color32 veiled{};
    int kept = 0;
    // Each position is drawn twice, once just after the square moved and once with it still. The
    // return to 0.5 moves it back over ground that it has already left once.
    for (const float across : {0.2f, 0.5f, 0.8f, 0.5f}) {
        overlay.Clear();
        overlay.AddRectangle(nullptr, {{0, 0}, size * Vec2(1, 0.5f)}, {0, 0, 0, 0.25f});
        const Vec2 middle = size * Vec2(across, 0.25f);
        overlay.AddRectangle(nullptr, {middle - side / 2, Vec2(side)}, {0, 0, 0, 1});
        for (const Color32 behind : {kBlue, kRed}) {
            EXPECT_EQ(DrawnOver(scene, behind, above, middle), kDark) << across;
            // Color32{} is opaque white, which a black veil over green can't give, so it serves as
            // the mark for not yet sampled. The point aside lies left of each of the square's
            // positions, the nearest of which begins at 0.15 of the width.
            if (veiled == Color32{}) veiled = OnScreen(aside);
            EXPECT_EQ(OnScreen(aside), veiled) << "the veil blended once, at " << across;
            for (const float was : {0.2f, 0.5f, 0.8f}) {
                if (was != across) {
                    EXPECT_EQ(OnScreen(size * Vec2(was, 0.25f)), veiled) << "where it was, at " << across;
                }
            }
            kept = std::max(kept, renderer->Statistics().keptPixels);
        }
    }
    EXPECT_NE(veiled, kGreen);
    const IVec2 window = Screen::Viewport().size;
    EXPECT_GT(kept, 0) << "the pad kept away from the square";
    // The pad takes up half of the viewport, so pixels kept within it must stay below that number.
    EXPECT_LT(kept, window.x * window.y / 2);
}

TEST_F(RendererTest, AnUnchangedPanelOfTheOverlayIsDrawnAgainWhereverTheSceneMayHavePaintedUnderIt) {
    // A panel in the middle, with the screen's sides open, over a scene that changes.
    const Vec2 middle = Screen::Size() / 2.0f;
    // The panel covers the middle half in each direction. The overlay is not touched again in this
    // test, so the panel itself gives no reason to be redrawn; only what happens beneath it does.
    const Area panel{middle - Screen::Size() * 0.25f, Screen::Size() * 0.5f};
    overlay.AddRectangle(nullptr, panel, Unpack(kGreen));
    overlay.AddCover(panel);
    MeshRenderer& scene = SpawnBackground();
    const Vec2 beside{middle.x, Screen::Size().y * 0.1f};
    const auto drawn = [&](Color32 behind) { return DrawnOver(scene, behind, beside, middle); };
    EXPECT_EQ(drawn(kBlue), kGreen);
    EXPECT_EQ(drawn(kRed), kGreen);

    // The cover normally keeps the scene from painting under the panel. A mesh without the depth
    // test may paint there all the same, so the panel has to be drawn over it afresh.
    Object& onTop =
        SpawnSquares(R"({"position": [0, 0, 5], "material": {"color": "#0000ff", "unlit": true, "depthTest": false}})");
    EXPECT_EQ(drawn(kRed), kGreen) << "over a mesh that passes no depth test";
    onTop.SetActive(false);
    EXPECT_EQ(drawn(kBlue), kGreen);

    camera.backdrop = Backdrop::Color;
    for (int frame = 0; frame < 2; ++frame) {
        camera.background = Unpack(kRed);
        Draw();
        EXPECT_EQ(OnScreen(middle), kGreen) << "over a camera that clears its colours under it";
    }
    camera.backdrop = Backdrop::None;
    // The camera now fills only three quarters of the height and has no backdrop, so the picture
    // must be cleared for the rest, and the panel with it.
    camera.viewport = {{0, 0}, {1, 0.75f}};
    for (int frame = 0; frame < 2; ++frame) {
        Draw();
        EXPECT_EQ(OnScreen(middle), kGreen) << "over a picture cleared for a camera that paints part of it";
    }
}

TEST_F(RendererTest, AFrameDrawnOnlyWhereItChangedLooksAsOneDrawnWhole) {
    Environment::Current().sunDirection = {1, 0, 1};
    camera.backdrop = Backdrop::Sky;
    Object& scene = SpawnSquares(R"({"children": [
        {"name": "ground", "position": [0, -5, 8], "scale": 10, "material": {}, "shadows": {"cast": false}},
        {"name": "caster", "position": [-1, 0, 6], "material": {}, "shadows": {}},
        {"name": "post", "position": [-1.6, 1.6, 6.5], "scale": 0.4, "material": {}, "shadows": {}},
        {"name": "wall", "position": [0, 1.6, 8], "scale": 1.2, "material": {}, "shadows": {"cast": false}},
        {"name": "box", "position": [2, 1, 7], "scale": 0.5, "material": {"color": "#ff0000", "unlit": true}},
        {"name": "veil", "position": [-2, 1, 5], "material": {"color": ["#0000ff", 0.5], "unlit": true}}]})");
    // A sheet over the lower part, and a badge over the scene.
    const Vec2 size = Screen::Size();
    const Area sheet{{-20, size.y * 0.7f}, {size.x + 40, size.y * 0.3f + 20}};
    Vec2 badge = size * 0.2f;
    bool sheetShown = true;
    // Rebuilds the overlay on each call, so an overlay with equal contents has to count as
    // unchanged for any pixels to be kept. It reads `badge` and `sheetShown` by reference, which
    // lets the changes below take effect at the next build.
    const auto build = [&](bool more) {
        overlay.Clear();
        if (sheetShown) {
            overlay.AddRectangle(nullptr, sheet, Unpack(kGreen));
            overlay.AddCover(sheet);
        }
        overlay.AddRectangle(nullptr, {badge, Vec2(80)}, {0, 0, 0, 0.5f});
        // A clear triangle more paints nothing, but has the frame drawn whole.
        if (more) overlay.AddRectangle(nullptr, {Vec2(0), Vec2(1)}, kClear);
    };
    // Gives the pixels kept in a frame after one drawn whole, once it is found to look as one drawn whole.
    const auto kept = [&](const char* change) {
        // Draws three frames: the changed scene over the last frame, the same scene whole, and
        // once more as the base for the next call. The first two must match in each pixel, and the
        // count returned belongs to the first.
        build(false);
        Draw();
        const Picture drawn = frame;
        const int keptPixels = renderer->Statistics().keptPixels;
        build(true);
        Draw();
        EXPECT_EQ(renderer->Statistics().keptPixels, 0) << change;
        EXPECT_TRUE(drawn.pixels == frame.pixels) << change;
        // Drawn whole again, for the next change to be drawn over.
        build(false);
        Draw();
        return keptPixels;
    };
    kept("the first frame");
    // The most that can be kept in this scene, against which each change below is measured: some
    // pixels must still be kept, but fewer than this.
    const int all = kept("nothing");
    EXPECT_GT(all, 0) << "an unchanged frame is kept";
    // Applied one after the other and never undone, so each starts from the scene that the earlier
    // ones left. The box is moved first and hidden last.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a model moved",
         [&] {
             scene.Require("box").SetPosition({1.5f, 0.5f, 7});
         }},
        {"a blended model moved",
         [&] {
             scene.Require("veil").SetPosition({-1.5f, 1, 5});
         }},
        {"a caster moved",
         [&] {
             scene.Require("caster").SetPosition({-1, 0.6f, 6});
         }},
        {"a small caster moved",
         [&] {
             scene.Require("post").SetPosition({-1.6f, 1.3f, 6.5f});
         }},
        {"the badge moved", [&] { badge = size * Vec2(0.5f, 0.3f); }},
        {"a model hidden", [&] { scene.Require("box").Hide(); }},
    };
    for (const auto& [change, make] : changes) {
        make();
        const int pixels = kept(change);
        EXPECT_GT(pixels, 0) << change << ": kept where nothing changed";
        EXPECT_LT(pixels, all) << change << ": drawn where it changed";
        if (change == std::string_view("a small caster moved")) {
            // The difference is what had to be drawn on account of the change. The post and its
            // shadow are small, so this stays below a tenth.
            EXPECT_LT(all - pixels, all / 10) << "drawn only around it and its shadow, not where the other's falls";
        }
    }
    camera.Self().SetPosition({0.1f, 0, 0});
    // A moved camera shifts everything on the screen, so nothing may be kept in that frame. The
    // next one, with the camera at rest, may keep pixels again.
    EXPECT_EQ(kept("the camera moved"), 0);
    EXPECT_GT(kept("the camera still again"), 0);
    // A new scene's programs are built again; drawn whole with them, the frame is the same.
    Caches::Trim();
    kept("the caches trimmed");
    sheetShown = false;
    // From here the counts are ignored, but each call still compares the frame with one drawn
    // whole.
    kept("the sheet gone");
    scene.Require("ground").Require<MeshRenderer>().OwnMaterial().color = Unpack(kBlue);
    kept("the ground's colour");
}

TEST_F(RendererTest, TexturesFollowEditsHaveNoFringesAndOutliveARenderer) {
    camera.background = kWhite;
    const auto texture = std::make_shared<Texture>(Picture({2, 2}, Pack(kClear)));
    // One red pixel among transparent ones, sampled smoothly. Between them the red must fade out
    // over the white background without the colour of the transparent pixels mixing in, so the red
    // channel stays near 255.
    texture->Edit().At(0, 0) = kRed;
    overlay.AddRectangle(texture, {{0, 0}, {1000, 1000}}, kWhite);
    Draw();
    EXPECT_EQ(OnScreen({100, 100}), kRed);
    EXPECT_GE(OnScreen({500, 100}).r, 254) << "a transparent pixel darkens its neighbour";

    // The area given reaches beyond the 2 by 2 picture. Only the pixel at (1, 1) is written, and
    // the red one has to survive the upload.
    texture->Edit({{1, 1}, {9, 9}}).At(1, 1) = kGreen;
    for (int i = 0; i < 2; ++i) {
        Draw();
        EXPECT_EQ(OnScreen({900, 900}), kGreen);
        EXPECT_EQ(OnScreen({100, 100}), kRed);
        // The second pass draws with a renderer that has never seen the texture, so the pixels
        // have to be uploaded again from the texture itself.
        renderer.emplace();
    }
}

TEST_F(RendererTest, APictureFileIsReadWhenDrawnLeftToTheCardAndReadAgainWhenAskedFor) {
    Picture quarters({2, 2}, kRed);
    quarters.At(1, 1) = kBlue;
    const std::filesystem::path file = dataFolder / "quarters.png";
    WritePng(file, quarters);
    const auto asked = std::make_shared<Texture>(file, Sampling{.smooth = false});
    const auto edited = std::make_shared<Texture>(file, Sampling{.smooth = false});
    // Asked before anything is drawn: the size is known without the pixels having reached the
    // card.
    EXPECT_EQ(edited->Size(), IVec2(2));
    overlay.AddRectangle(asked, {{0, 0}, {500, 1000}}, kWhite);
    overlay.AddRectangle(edited, {{500, 0}, {500, 1000}}, kWhite);
    Draw();
    EXPECT_EQ(OnScreen({100, 100}), kRed);
    EXPECT_EQ(OnScreen({900, 900}), kBlue);

    // Drawn, the pixels are on the card alone: the file gives them again to whoever asks or edits.
    EXPECT_EQ(asked->Pixels().pixels, quarters.pixels);
    // Must come before the file is removed, since the edit begins by reading it again. Afterwards
    // the edited pixels can come only from memory, also for the new renderer in the second pass.
    edited->Edit().At(0, 0) = kGreen;
    std::filesystem::remove(file);
    for (int i = 0; i < 2; ++i) {
        Draw();
        EXPECT_EQ(OnScreen({600, 100}), kGreen);
        EXPECT_EQ(OnScreen({900, 900}), kBlue) << "an edit starts from the file's pixels";
        renderer.emplace();
    }
}

TEST_F(RendererTest, AShrunkTextureShowsTheMeanOfItsPixelsAfterEveryKindOfChange) {
    // Stripes of red and blue a pixel wide, drawn an eighth of their size.
    Picture stripes({64, 64});
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) stripes.At(x, y) = x % 2 == 0 ? kRed : kBlue;
    }
    const auto texture = std::make_shared<Texture>(stripes, Sampling{.mipmaps = true});
    overlay.AddRectangle(texture, {{504, 504}, {72, 72}}, kWhite);
    const auto shown = [&] {
        Draw();
        return OnScreen({540, 540});
    };
    const Color32 mean = shown();
    EXPECT_NEAR(mean.r, 128, 8);
    EXPECT_NEAR(mean.b, 128, 8);

    // A different size means that every level has to be made anew, or the mean of the old stripes
    // would still show when shrunk.
    texture->Set(Picture({32, 32}, kGreen));
    EXPECT_EQ(shown(), kGreen) << "a new picture of another size";
    Picture& pixels = texture->Edit({{0, 0}, {32, 31}});
    for (int y = 0; y < 31; ++y) {
        for (int x = 0; x < 32; ++x) pixels.At(x, y) = kBlue;
    }
    // The bottom levels average in the one row left green, so the blue may fall a little short of
    // 255.
    EXPECT_GE(shown().b, 230) << "an edit of part of the picture";

    // Coverage, as the world's labels keep their glyphs: an edit of its left half leaves the right as it was.
    const auto coverage = std::make_shared<CoverageTexture>(IVec2(64), Sampling{.mipmaps = true});
    std::span<std::uint8_t> bytes = coverage->EditCoverage({IVec2(0), IVec2(64)});
    // The width of 64 is even, so alternate bytes make upright stripes and each half of the
    // texture averages to about 128.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = i % 2 == 0 ? 255 : 0;
    overlay.Clear();
    overlay.AddRectangle(coverage, {{396, 396}, {288, 144}}, kWhite);
    const auto halves = [&] {
        Draw();
        return std::array{OnScreen({450, 468}).r, OnScreen({630, 468}).r};
    };
    EXPECT_NEAR(halves()[0], 128, 8);
    std::span<std::uint8_t> left = coverage->EditCoverage({IVec2(0), IVec2(32, 64)});
    // Rows in the span are still 64 bytes apart although the area is 32 wide, so row y begins at y
    // * 64 and only its first 32 bytes are filled.
    for (int y = 0; y < 64; ++y) std::fill_n(left.begin() + y * 64, 32, 255);
    const std::array<std::uint8_t, 2> edited = halves();
    EXPECT_EQ(edited[0], 255);
    EXPECT_NEAR(edited[1], 128, 8);
}

TEST_F(RendererTest, AMipmappedTextureIsClearUntilAModelIsDrawnAloneIntoItThenAveragedWhenShrunkAndRedrawn) {
    const auto target = std::make_shared<RenderTexture>(IVec2(64));
    target->sampling.mipmaps = true;
    // Stripes four texels wide: only mipmaps blend them into an even half.
    Object& stripes = SpawnSquares(R"({"children": [{"position": [-0.46875, 0, 0], "scale": [0.0625, 1, 1],
        "repeat": {"count": 8, "step": [0.125, 0, 0]}, "material": {"color": "#ff0000", "unlit": true}}]})");
    // The view is 1 high over 64 texels, so a stripe 0.0625 wide takes 4 of them and the step of
    // 0.125 takes 8. Red and empty each fill half.
    const View view{kForward * -4.0f, kNoRotation, {.orthographic = true, .orthographicSize = 0.5f}};
    overlay.AddRectangle(target, {{500, 700}, {27, 27}}, kWhite);
    Draw();
    EXPECT_EQ(OnScreen({513, 713}), kDark) << "clear at every level until it is drawn";
    // The second colour draws into a target that already has its levels. If only the largest were
    // renewed, the shrunk picture would still be red.
    for (const Color color : {Color::Hex(0xff0000), Color::Hex(0x0000ff)}) {
        for (MeshRenderer* stripe : stripes.AllInChildren<MeshRenderer>()) stripe->OwnMaterial().color = color;
        renderer->DrawAlone(stripes, view, Environment{}, *target);
        Draw();
        for (const Vec2 at : {Vec2(504, 704), Vec2(513, 713), Vec2(522, 722)}) {
            const Color32 shrunk = OnScreen(at);
            EXPECT_NEAR(shrunk.r, color.r * 128, 12);
            EXPECT_NEAR(shrunk.b, color.b * 128, 12);
        }
    }
}

TEST_F(RendererTest, EitherSmoothingTakesTheStairsOutOfAnEdge) {
    SpawnSquares(R"({"position": [0, -5, 6], "rotation": [0, 0, 8], "scale": 10, "material": {"unlit": true}})");
    for (const Smoothing smoothing : {Smoothing::EdgeFilter, Smoothing::Multisample}) {
        renderer.emplace(smoothing);
        Draw();
        // Adds up a column's red as a number of lit pixels, with partly lit ones counted in
        // fractions. The edge leans by 8 degrees, about 0.14 pixels a column; unsmoothed, the sum
        // would stand still and then jump by 1, past the limit of 0.4.
        const auto height = [&](int x) {
            int sum = 0;
            for (int y = 0; y < frame.size.y; ++y) sum += frame.At(x, y).r;
            return static_cast<float>(sum) / 255;
        };
        for (int x = 80; x < 120; ++x) EXPECT_NEAR(height(x + 1), height(x), 0.4f) << x;
    }
}

TEST_F(RendererTest, ABatchLooksTheSameInFewerDrawsAndMovesAsAWhole) {
    Object& scenery = SpawnSquares(R"({"position": [0, 0, 8], "rotation": [0, 20, 0], "batch": {}, "children": [
        {"material": {"color": "#ff0000", "unlit": true}, "at": [[1, 0, 1], [1, 2, 1], [2, -2, 1]]},
        {"position": [1, -1, 0], "active": false, "material": {}}]})");
    Draw();
    const Picture apart = frame;
    EXPECT_EQ(renderer->Statistics().draws, 3);
    // The batch is put together in an update and not while drawing, so the first frame shows the
    // three copies as separate draws and the next shows them as one. The inactive child takes part
    // in neither.
    Frames(1);
    Draw();
    EXPECT_EQ(renderer->Statistics().draws, 1);
    EXPECT_TRUE(frame.pixels == apart.pixels);

    // The children are moved through their parent after they were merged, so the merged mesh has
    // to follow the batch's own matrix.
    scenery.SetPosition({-3, 0, 8});
    Draw();
    EXPECT_EQ(InWorld(scenery.Child(0).Position()), kRed);
}

}  // namespace

TEST_F(RendererTest, EachPassIsChargedWithWhatItDrewAndTimedOnlyWhenAsked) {
    SpawnSquares(R"({"children": [
        {"position": [0, 0, 5], "material": {"color": "#0000ff", "unlit": true}},
        {"position": [0, 0, 3], "material": {"color": "#ff000080", "unlit": true}}]})");
    SpawnJson(R"({"position": [0, 0, 4], "particles": {"burst": 3, "speed": 0, "life": 5}})");
    // Gives the burst time to appear. With speed 0 and a life of 5 the three particles are still
    // in place when the frame is drawn, at two triangles each.
    Frames(2);
    Draw();
    const FrameStatistics& drawn = renderer->Statistics();
    EXPECT_EQ(drawn[Pass::Opaque].triangles, 2);
    EXPECT_EQ(drawn[Pass::Transparent].triangles, 2);
    EXPECT_EQ(drawn[Pass::Particles].triangles, 6);
    // Timing is off until asked for, so the time stays exactly 0 although the pass drew something.
    EXPECT_EQ(drawn[Pass::Opaque].ms, 0);

    renderer->TimePasses(true);
    Draw();
    EXPECT_GT(renderer->Statistics()[Pass::Opaque].ms, 0);
    EXPECT_GT(renderer->Statistics()[Pass::EdgeFilter].ms, 0);
}
