#pragma once

#include "engine/prelude.h"

/// Turns its object with a sideways drag that begins on its collider.
class DragToRotate : public Component {
public:
    void Bind(Binder& settings) override { settings.Value("rotationSpeed", rotationSpeed); }
    void OnFrame() override;
    void OnDisable() override { dragging = false; }

private:
    bool IsUnderPointer() const;
    float DraggedDegrees() const;

    float rotationSpeed = 25;
    bool dragging = false;
};
