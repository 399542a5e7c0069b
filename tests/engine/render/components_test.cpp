/*
 * Checks the render components as content uses them: materials shared or owned, mistakes in JSON,
 * the environment of a new scene, and pictures written to disk and read back.
 */
#include "engine/core/scene.h"
#include "meshes.h"

using RenderComponents = EngineTest;

TEST_F(RenderComponents, OwnMaterialTouchesNeitherSiblingsNorClones) {
    Object& pair = SpawnSquares(R"({"children": [{"material": {"color": "#ff0000"}, "at": [0, 1]}]})");
    auto& first = pair.Child(0).Require<MeshRenderer>();
    const auto& second = pair.Child(1).Require<MeshRenderer>();
    ASSERT_EQ(first.material, second.material);

    // Until now both squares point to one material, so writing to it directly would recolour the
    // sibling. OwnMaterial gives the first square one of its own.
    first.OwnMaterial().color = kBlack;
    const auto& clone = first.Self().Clone().Require<MeshRenderer>();
    // The clone was made from a square that already had its own material. This second write must
    // not reach the clone, which stays black.
    first.OwnMaterial().color = kWhite;

    EXPECT_EQ(second.material->color, Color::Hex(0xff0000));
    EXPECT_EQ(clone.material->color, kBlack);
    EXPECT_EQ(clone.mesh, first.mesh);
}

TEST_F(RenderComponents, MistakesInContentAreErrors) {
    // A misspelt key, a texture that doesn't exist, a layer one past the last bit of a 32-bit mask
    // and a chunk size of zero are among the texts that must throw instead of being ignored.
    for (const char* text : {R"({"material": {"colour": "#ff0000"}})", R"({"material": {"texture": "no/such"}})",
                             R"({"camera": {"layers": [32]}})", R"({"batch": {"chunkSize": 0}})",
                             R"({"active": false, "environment": {"sky": {"zenith": "#000000"}}})"}) {
        EXPECT_THROW(SpawnJson(text), ContentError) << text;
    }
}

TEST_F(RenderComponents, EverySceneStartsWithTheDefaultEnvironment) {
    Scenes::SetList({{"Foggy", [] { SpawnJson(R"({"environment": {"fogDensity": 0.16}})"); }}, {"Plain", [] {}}});
    // Changed before the load, so that a fog setting carried over from the previous scene would
    // show.
    Environment::Current().fog = false;
    Scenes::Load("Foggy");
    Frames(1);
    EXPECT_TRUE(Environment::Current().fog);
    EXPECT_EQ(Environment::Current().fogDensity, 0.16f);
    Scenes::Load("Plain");
    Frames(1);
    // The 0.16 set by the foggy scene must be gone, although this scene sets nothing itself.
    EXPECT_EQ(Environment::Current().fogDensity, Environment{}.fogDensity);
}

TEST_F(RenderComponents, APictureSurvivesItsFile) {
    Picture picture({2, 3});
    // Four different channel values at a place off the diagonal, in a picture that isn't square,
    // reveal swapped channels or axes.
    picture.At(1, 0) = {10, 20, 30, 40};
    WritePng(dataFolder / "picture.png", picture);
    EXPECT_EQ(ReadPng(dataFolder / "picture.png").pixels, picture.pixels);
    EXPECT_THROW(WritePng(dataFolder / "missing" / "picture.png", picture), std::runtime_error);
}
