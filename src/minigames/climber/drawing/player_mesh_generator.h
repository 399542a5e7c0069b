#pragma once

#include "engine/audio/audio.h"
#include "engine/render/camera.h"
#include "minigames/climber/drawing/stroke_mesh.h"
#include "minigames/climber/race/wheel.h"

namespace project::climber {

/// Turns what the finger draws in the drawing area into the wheels of the player's vehicle.
class PlayerMeshGenerator : public Component {
public:
    void Bind(Binder& settings) override;
    void OnFirstFrame() override;
    void OnFrame() override;

    bool IsDrawingStarted() const { return _isDrawingStarted; }
    bool IsCursorInDrawArea() const;
    /// The cursor as a point `z` in front of the drawing camera.
    Vec3 GetMousePos(float z) const;

private:
    void BeginStroke();
    /// Lays a ring wherever the finger has gone far enough, until it leaves the area.
    Routine DrawStroke();
    /// Hands the stroke in progress, if any, to the wheels.
    void StopDrawMeshCallBack();
    /// Stops the stroke in progress, if there is one, and answers whether there was.
    bool EndStroke();

    std::vector<Ref<Wheel>> wheels;
    Ref<Camera> _mainCamera;
    Ref<Collider> drawArea;
    Ref<Object> handTutorial;
    Ref<Object> tutorialText;
    float lineThickness = StrokeMesh::kDefaultThickness;
    AudioClipPtr bgMusic;
    AudioClipPtr wheelSound;
    StrokeMesh firstWheel;  ///< What the vehicle stands on until the player draws.

    StrokeMesh stroke;
    Ref<MeshRenderer> _drawing;
    MeshPtr _drawingMesh;  ///< The last finished stroke.
    bool _isDrawingStarted = false;
    Task strokeRoutine;
    bool isFirstWheelDrawn = false;
};

}  // namespace project::climber
