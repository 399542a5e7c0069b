/*
 * Spawns the faces and coins under the canvas and animates them with tweens. A face is returned to
 * the caller, who owns its placing and removal, whereas a coin is placed, animated and destroyed
 * here without further calls.
 */
#include "minigames/parking_jam/emoji_manager.h"

#include "engine/render/camera.h"
#include "engine/ui/ui.h"
#include "minigames/parking_jam/audio_manager.h"

namespace ParkingJam::Scripts {
namespace {

constexpr float kEmojiShakeSeconds = 2;
constexpr float kEmojiShakeStrength = 10;
constexpr float kCoinSpinSeconds = 1;
constexpr float kCoinSpinDegrees = 120;
constexpr int kCoinSpinVibrato = 30;
constexpr float kCoinRise = 50;  ///< Screen units.
constexpr float kCoinRiseSeconds = 1;
constexpr float kCoinShrinkSeconds = 0.5f;
// Rise and shrink together would take 1 + 0.5 = 1.5 s, so at 1.1 s the shrink has run for 0.1 s.
constexpr float kCoinLife = 1.1f;  ///< Seconds: the shrink is cut short.

}  // namespace

void EmojiManager::Bind(Binder& settings) {
    settings.Link("canvasInstance", canvasInstance);
    settings.Required("emojiTemplate", emojiTemplate);
    settings.Required("coinTemplate", coinTemplate);
    settings.Required("emojiList", emojiList);
}

Object& EmojiManager::InstantiateEmoji() const {
    Object& emoji = Spawn(emojiTemplate, canvasInstance.Get());
    emoji.Require<Image>().SetSprite(Random::Pick(emojiList));
    Tweens::ShakePosition(emoji, Vec3(kEmojiShakeStrength), kEmojiShakeSeconds);
    return emoji;
}

void EmojiManager::PlayCoinAnimation(Vec3 carPosition) const {
    Object& coin = Spawn(coinTemplate, canvasInstance.Get());
    const Vec3 screen = Camera::Main()->WorldToScreenPoint(carPosition);
    // The depth that comes with the projected point is dropped, as the coin lies flat on the
    // interface. This has to precede the sequence, whose target is worked out from the position: a
    // coin set at height 400 rises to 450.
    coin.SetPosition(Vec3(screen.x, screen.y, 0));
    AudioManager::audioManagerinstance->PlayCoinPopSfx();
    // Runs alongside the sequence below and lasts as long as the rise.
    Tweens::ShakeRotation(coin, Vec3(kCoinSpinDegrees), kCoinSpinSeconds, {.vibrato = kCoinSpinVibrato});
    Tweens::Sequence(&coin)
        .Append(Tweens::MoveY(coin, coin.Position().y + kCoinRise, kCoinRiseSeconds))
        .Append(Tweens::Scale(coin, 0, kCoinShrinkSeconds));
    coin.Destroy(kCoinLife);
}

}  // namespace ParkingJam::Scripts
