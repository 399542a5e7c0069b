/*
 * Keeps objects moving by looping tweens, by turns in the physics step or by aiming each frame.
 * The tweens start once, on the first frame, with the values bound by then.
 */
#include "frame/behaviours/motions.h"

void HoverEffect::Bind(Binder& settings) {
    settings.Value("amplitude", amplitude);
    settings.Value("speed", speed);
}

void HoverEffect::OnFirstFrame() {
    // The starting height is the lowest point, not the middle: from 2 with an amplitude of 0.5,
    // the object moves between 2 and 2.5.
    Tweens::MoveY(Self(), Self().Position().y + amplitude, speed).Loops(-1, LoopType::Yoyo);
}

void RotatePropeller::Bind(Binder& settings) {
    for (std::size_t i = 0; i < groups.size(); ++i) {
        // Setting names count from 1, so the first group reads "propellerRotate01" and
        // "speedRotate01".
        const std::string number = std::to_string(i + 1);
        const std::string key = "propellerRotate0" + number;
        // A group that this model lacks must not be found on another.
        if (settings.Take(key) || Self().Find(key)) settings.Links(key, groups[i].propellers);
        settings.Value("speedRotate0" + number, groups[i].speed);
    }
}

void RotatePropeller::OnPhysicsStep() {
    for (const Group& group : groups) {
        for (Object* propeller : group.propellers) {
            // No frame time enters here, so the speed depends on the physics rate: at 20 degrees a
            // step, a full turn takes 18 steps.
            if (propeller) propeller->Rotate(group.axis * group.speed);
        }
    }
}

void RotatePropellers::Bind(Binder& settings) {
    settings.Links("propellerRotate03", propellerRotate03);
    settings.Value("rotationDuration", rotationDuration);
    settings.Value("rotationAngle", rotationAngle);
}

void RotatePropellers::OnFirstFrame() {
    for (const Ref<Object>& propeller : propellerRotate03) {
        // At 360 degrees each loop ends where it began, and linear easing keeps the speed even
        // across the seam.
        Tweens::Rotate(propeller, {rotationAngle, 0, 0}, rotationDuration, RotateMode::Beyond360)
            .Ease(Ease::Linear)
            .Loops(-1);
    }
}

void FaceCamera::OnFrame() {
    if (mainCamera) Self().LookAt(mainCamera->Self().Position());
}
