#include "minigames/climber/drawing/player_mesh_generator.h"

#include "engine/input/input.h"
#include "minigames/climber/drawing/draw_mesh_helper.h"
#include "minigames/climber/game_manager.h"
#include "minigames/climber/race/player_controller.h"
#include "minigames/climber/sound_manager.h"

namespace project::climber {
namespace {

// In front of the drawing camera.
constexpr float kStrokeDepth = 10;
constexpr float kAreaDepth = 11;

}  // namespace

void PlayerMeshGenerator::Bind(Binder& settings) {
    settings.Links("wheels", wheels);
    settings.Link("_mainCamera", _mainCamera);
    settings.Link("drawArea", drawArea);
    settings.Link("handTutorial", handTutorial);
    settings.Link("tutorialText", tutorialText);
    settings.Value("lineThickness", lineThickness);
    settings.Required("bgMusic", bgMusic);
    settings.Required("wheelSound", wheelSound);
    settings.Required("firstWheel", firstWheel);
}

void PlayerMeshGenerator::OnFirstFrame() {
    DrawMeshHelper::SetWheelMesh(wheels, firstWheel.Geometry());
    SoundManager::Instance().PlayBG(bgMusic);
    Tweens::Scale(tutorialText, tutorialText->LocalScale() * 1.25f, 1).Loops(-1, LoopType::Yoyo);
    drawArea->Self().Hide();
}

void PlayerMeshGenerator::OnFrame() {
    if (GameManager::Instance().IsStoreOpen) return;
    const bool racing = !Self().Require<PlayerController>().IsReachedFinishLine();
    drawArea->Self().SetActive(racing);
    if (!racing) {
        TakeStroke();
        return;
    }

    const bool inside = IsCursorInDrawArea();
    if (Input::PointerPressed() && inside) BeginStroke();
    if (stroke && inside) ExtendStroke();
    if (!Input::PointerHeld() || !inside) StopDrawMeshCallBack();
}

bool PlayerMeshGenerator::IsCursorInDrawArea() const {
    const Bounds area = drawArea->WorldBounds();
    const Vec3 cursor = GetMousePos(kAreaDepth);
    return glm::clamp(cursor, area.min, area.max) == cursor;
}

Vec3 PlayerMeshGenerator::GetMousePos(float z) const {
    return _mainCamera->ScreenToWorldPoint({Input::PointerPosition(), z});
}

void PlayerMeshGenerator::BeginStroke() {
    TakeStroke();
    Self().Require<AudioSource>().Play();
    handTutorial->Hide();
    tutorialText->Hide();
    stroke.emplace(GetMousePos(kStrokeDepth), lineThickness);
    _drawing = Spawn("climber/parts/drawing").Require<MeshRenderer>();
    _drawing->mesh = std::make_shared<Mesh>(stroke->Geometry());
}

void PlayerMeshGenerator::ExtendStroke() {
    if (stroke->Extend(GetMousePos(kStrokeDepth))) _drawing->mesh->Set(stroke->Geometry());
}

std::optional<StrokeMesh> PlayerMeshGenerator::TakeStroke() {
    if (stroke) {
        Self().Require<AudioSource>().Stop();
        _drawing->Self().Destroy();
    }
    return std::exchange(stroke, {});
}

void PlayerMeshGenerator::StopDrawMeshCallBack() {
    std::optional<StrokeMesh> finished = TakeStroke();
    if (!finished) return;
    if (!finished->HasRings()) {
        // A touch that never moved is no wheel. Someone who has yet to draw one still needs the hint.
        handTutorial->SetActive(!isFirstWheelDrawn);
        tutorialText->SetActive(!isFirstWheelDrawn);
        return;
    }
    if (!std::exchange(isFirstWheelDrawn, true)) GameManager::Instance().StartGame();
    finished->Rebase();
    DrawMeshHelper::SetWheelMesh(wheels, finished->Geometry());
    SoundManager::Instance().PlaySfx(wheelSound);
}

}  // namespace project::climber
