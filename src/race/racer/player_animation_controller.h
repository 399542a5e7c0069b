#pragma once

#include "race/racer/player.h"

/// Leans the racer into the drag.
class PlayerAnimationController : public Component {
public:
    void SwitchBoostAnim(bool boosting);
    void PlayDead();
    void PlayThrow();
    void PlayLand();

    void Bind(Binder& settings) override;
    void OnLateFrame() override;

private:
    /// Sets one of the leaning flags and clears the others.
    void Lean(std::string_view flag);

    Ref<Player> player;
    Ref<Animator> playerAnimator;
};
