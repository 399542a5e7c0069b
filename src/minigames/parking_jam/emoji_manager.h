#pragma once

#include "engine/prelude.h"

namespace ParkingJam::Scripts {

/// What pops up over the cars on the interface: a face over a car that was hit, a coin over one that leaves.
class EmojiManager : public Component {
public:
    static inline Ref<EmojiManager> emojiManagerInstance;

    void Bind(Binder& settings) override;
    void OnCreate() override { emojiManagerInstance = this; }

    /// A face of `emojiList`, shaking on the canvas. The caller places it, and removes it after 2 s.
    Object& InstantiateEmoji() const;
    /// A coin that spins up from the car and pops.
    void PlayCoinAnimation(Vec3 carPosition) const;

private:
    Ref<Object> canvasInstance;
    std::string emojiTemplate;
    std::string coinTemplate;
    std::vector<std::string> emojiList;  ///< Sprites.
};

}  // namespace ParkingJam::Scripts
