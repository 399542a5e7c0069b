/*
 * Runs a stroke from the press of the finger to the finished wheel. The frame step decides when a
 * stroke begins and ends, while a routine lays the rings in between; both work on the same stroke
 * and renderer. The started flag guards the handover, so the frame step may ask to stop at any
 * time. The first stroke that has rings also starts the race.
 */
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
    // It stays hidden while the store is open, because OnFrame returns before it can show the
    // area.
    drawArea->Self().Hide();
}

void PlayerMeshGenerator::OnFrame() {
    if (GameManager::Instance().IsStoreOpen) return;
    // After the finish the area is gone; a stroke still being drawn is the last wheel.
    const bool racing = !Self().Require<PlayerController>().IsReachedFinishLine();
    drawArea->Self().SetActive(racing);
    if (!racing) return StopDrawMeshCallBack();

    const bool inside = IsCursorInDrawArea();
    if (Input::PointerPressed() && inside) BeginStroke();
    // Leaving the area ends a stroke just as lifting the finger does. This also runs on idle
    // frames, where EndStroke answers false and nothing is handed over.
    if (!Input::PointerHeld() || !inside) StopDrawMeshCallBack();
}

bool PlayerMeshGenerator::IsCursorInDrawArea() const {
    const Bounds area = drawArea->WorldBounds();
    // The comparison covers z as well, so the area's box has to reach through this depth for the
    // cursor ever to count as inside.
    const Vec3 cursor = GetMousePos(kAreaDepth);
    return glm::clamp(cursor, area.min, area.max) == cursor;
}

Vec3 PlayerMeshGenerator::GetMousePos(float z) const {
    return _mainCamera->ScreenToWorldPoint({Input::PointerPosition(), z});
}

void PlayerMeshGenerator::BeginStroke() {
    // A new press while a stroke is still in progress throws the old one away instead of making
    // wheels of it.
    if (EndStroke()) _drawing->Self().Destroy();
    Self().Require<AudioSource>().Play();
    _isDrawingStarted = true;
    handTutorial->Hide();
    tutorialText->Hide();
    strokeRoutine = Start(DrawStroke());
}

Routine PlayerMeshGenerator::DrawStroke() {
    _drawing = Spawn("climber/parts/drawing").Require<MeshRenderer>();
    stroke = StrokeMesh(GetMousePos(kStrokeDepth), lineThickness);
    _drawing->mesh = std::make_shared<Mesh>(stroke.Geometry());
    while (IsCursorInDrawArea()) {
        // Measured, then a frame passes, then tested: a ring takes at least two frames.
        float moved = 0;
        do {
            moved = glm::distance(GetMousePos(kStrokeDepth), stroke.Last());
            co_await NextFrame();
        } while (moved < StrokeMesh::kResolution);
        // The finger may have moved back during the wait, so Extend measures again and can refuse.
        // The shown mesh is updated only when a ring was added.
        if (stroke.Extend(GetMousePos(kStrokeDepth))) _drawing->mesh->Set(stroke.Geometry());
        co_await NextFrame();
    }
}

bool PlayerMeshGenerator::EndStroke() {
    Self().Require<AudioSource>().Stop();
    // Reading and clearing the flag in one step means a stroke is handed over or thrown away once;
    // a second call answers false.
    if (!std::exchange(_isDrawingStarted, false)) return false;
    strokeRoutine.Stop();
    return true;
}

void PlayerMeshGenerator::StopDrawMeshCallBack() {
    if (!EndStroke()) return;
    // Holds on to the mesh, which is still needed after the object that shows it is destroyed.
    const MeshPtr drawn = _drawing->mesh;
    _drawing->Self().Destroy();
    if (!stroke.HasRings()) {
        // A touch that never moved is no wheel. Someone who has yet to draw one still needs the hint.
        handTutorial->SetActive(!isFirstWheelDrawn);
        tutorialText->SetActive(!isFirstWheelDrawn);
        return;
    }
    if (!std::exchange(isFirstWheelDrawn, true)) GameManager::Instance().StartGame();
    stroke.Rebase();
    drawn->Set(stroke.Geometry());
    _drawingMesh = drawn;
    // The wheels get a centred copy, so _drawingMesh keeps the rebased shape, with its first
    // vertex at the origin.
    DrawMeshHelper::SetWheelMesh(wheels, _drawingMesh->Geometry());
    SoundManager::Instance().PlaySfx(wheelSound);
}

}  // namespace project::climber
