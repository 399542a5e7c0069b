#include "engine/core/caches.h"
#include "engine/core/scene.h"
#include "engine/render/mesh_renderer.h"
#include "engine/shapes/shapes.h"
#include "engine/ui/image.h"
#include "support/engine_test.h"

namespace {

// Two scenes that share a picture, each with one of its own, a material's picture and a model.
constexpr const char* kFirst = R"({"children": [
    {"name": "shared", "image": {"sprite": "ui/parts/circle"}},
    {"name": "own", "image": {"sprite": "ui/parts/ring"}},
    {"name": "model", "material": {"texture": "ui/parts/panel"},
     "shapes": [{"box": [1, 1, 1], "color": "#ff8000"}]}]})";
constexpr const char* kSecond = R"({"children": [{"name": "shared", "image": {"sprite": "ui/parts/circle"}}]})";

class SceneCaches : public EngineTest {
protected:
    SceneCaches() {
        Scenes::SetList({{"First", [] { SpawnJson(kFirst); }}, {"Second", [] { SpawnJson(kSecond); }}});
    }

    /// Loads a scene as the game does: its first frame, then the caches give up what only they hold.
    static void Enter(std::string_view scene) {
        Scenes::Load(scene);
        Frames(1);
        Caches::Trim();
    }

    static TexturePtr Sprite(std::string_view name) { return FindObject(name)->Require<Image>().sprite; }
};

TEST_F(SceneCaches, ALoadDropsWhatTheNewSceneDoesNotUseAndServesWhatItDoes) {
    Enter("First");
    const std::weak_ptr<Texture> shared = Sprite("shared");
    const std::weak_ptr<Texture> own = Sprite("own");
    const MeshRenderer& model = FindObject("model")->Require<MeshRenderer>();
    const std::weak_ptr<Texture> materialPicture = model.material->texture;
    const std::weak_ptr<Mesh> mesh = model.mesh;
    const std::size_t vertices = model.mesh->Geometry().vertices.size();
    ASSERT_FALSE(materialPicture.expired());

    Enter("Second");
    EXPECT_EQ(Sprite("shared"), shared.lock()) << "a picture that both scenes show is not read again";
    EXPECT_EQ(LoadTexture("ui/parts/circle"), Sprite("shared"));
    EXPECT_TRUE(own.expired());
    EXPECT_TRUE(mesh.expired());
    // The material's picture goes with the material, which held its last use.
    EXPECT_TRUE(materialPicture.expired());

    Enter("First");
    EXPECT_EQ(Sprite("own")->Size(), IVec2(256));
    const MeshRenderer& again = FindObject("model")->Require<MeshRenderer>();
    EXPECT_EQ(again.mesh->Geometry().vertices.size(), vertices);
    EXPECT_EQ(again.material->texture, LoadTexture("ui/parts/panel"));
}

TEST_F(SceneCaches, WhatCodeStillHoldsIsKept) {
    Enter("First");
    const TexturePtr held = Sprite("own");
    Enter("Second");
    EXPECT_EQ(LoadTexture("ui/parts/ring"), held);
}

}  // namespace
