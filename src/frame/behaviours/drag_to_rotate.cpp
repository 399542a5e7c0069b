/*
 * Turns an object by the pointer's sideways motion. Each frame first settles whether a drag is on,
 * then applies that frame's motion.
 */
#include "frame/behaviours/drag_to_rotate.h"

#include "engine/core/application.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"

void DragToRotate::OnFrame() {
    // Only a press can start a drag. The flag then lasts while the pointer is held and through the
    // frame of release, so the final bit of motion still counts.
    dragging =
        Input::PointerPressed() ? IsUnderPointer() : dragging && (Input::PointerHeld() || Input::PointerReleased());
    if (dragging) Self().Rotate(-kUp * DraggedDegrees());
}

bool DragToRotate::IsUnderPointer() const {
    const Camera* camera = Camera::Main();
    if (!camera) return false;
    const auto hit = Physics::Raycast(camera->ScreenPointToRay(Input::PointerPosition()));
    return hit && hit->collider->Self().IsWithin(Self());
}

float DragToRotate::DraggedDegrees() const {
    if (Application().isEditor) return Input::Axis("Mouse X") * rotationSpeed;
    return Input::Touches().empty() ? 0 : Input::Touches().front().delta.x * rotationSpeed * Time::Delta();
}
