/*
 * Translates the racer's drag and special moments into animator flags and triggers. OnLateFrame
 * picks a lean from the drag that Player holds, while the public methods are called from outside
 * and clear or reset the leaning flags, so that poses do not mix.
 */
#include "race/racer/player_animation_controller.h"

#include "engine/input/input.h"

void PlayerAnimationController::Bind(Binder& settings) {
    settings.Link("player", player);
    settings.Link("playerAnimator", playerAnimator);
}

void PlayerAnimationController::OnLateFrame() {
    if (!player->onPath) return;
    const float drag = player->GetMouseDeltaPosition();
    if (drag != 0) {
        Lean(drag > 0 ? "right" : "left");
    } else if (Input::PointerReleased()) {
        Lean("center");
    }
}

void PlayerAnimationController::Lean(std::string_view flag) {
    for (const std::string_view name : {"center", "left", "right"}) playerAnimator->SetBool(name, name == flag);
}

void PlayerAnimationController::SwitchBoostAnim(bool boosting) {
    playerAnimator->SetBool("boost", boosting);
    // An empty name matches none of the three flags, so it clears them all.
    boosting ? Lean("") : PlayLand();
}

void PlayerAnimationController::PlayDead() {
    Lean("");
    playerAnimator->SetBool("boost", false);
    playerAnimator->SetTrigger("standup");
}

void PlayerAnimationController::PlayThrow() {
    Lean("");
    playerAnimator->SetBool("boost", false);
    playerAnimator->SetTrigger("stuck");
}

// Sets only this flag and leaves left and right as they are, unlike Lean.
void PlayerAnimationController::PlayLand() {
    playerAnimator->SetBool("center", true);
}
