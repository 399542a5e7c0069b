// Opening a chest on the screen: the key's flight, the star, the prize's hop and the coins' flight.

#include "hub/chest_board/pg_board.h"
#include "hub/reward/resource_claim_animation.h"
#include "telemetry/logger.h"

namespace {

constexpr int kCoinIcons = 10;

// Timings, in seconds.
constexpr float kKeyFlight = 0.5f;
// Waited twice in Open, so the chest opens at 0.2 seconds and the prize shows at 0.4.
constexpr float kBeat = 0.2f;
constexpr float kStarGrow = 0.3f, kStarFade = 0.2f;
constexpr float kHop = 20, kHopHalf = 0.2f;
// The board's coins stay a second longer on the counter before the cross comes back.
constexpr float kBoardCoinsLinger = 2;

constexpr float kStarScale = 3;
constexpr float kStarOpacity = 0.7f;
constexpr float kProductIconScale = 1.5f;

}  // namespace

// Only plays the show: the click handler has already spent the key, stored the prize and filled
// collectedItemsArray for this position.
Routine PGBoard::Open(int position, bool product) {
    Object& chest = *itemBtn[position];
    const ButtonReward& reward = chest.Require<ButtonReward>();

    // The key leaves the slot that it emptied.
    Object& slot = KeySlot(numberOfUnlockedKeys + 1).Self();
    // RefreshKeys has already lowered the count and greyed this slot, so the copy gets the active
    // sprite back. Going from 3 keys to 2 makes slot 3 the start of the flight.
    Ref<Object> flyingKey = slot.Clone(&Self());
    flyingKey->SetPosition(slot.Position());
    flyingKey->Require<Image>().sprite = keyActive;
    flyingKey->Show();
    if (Self().IsActive()) Tweens::Move(flyingKey, chest.Position(), kKeyFlight);
    co_await Seconds(kBeat);

    // The copy may have been destroyed during the wait, so it is checked first.
    if (flyingKey) flyingKey->Destroy();
    // Other chests take clicks again from here, before this prize is shown, so two openings can
    // overlap, each on its own chest.
    canItemOpenNow = true;
    reward.imgLocked->Hide();
    reward.imgUnLocked->Show();
    audioSource->PlayOneShot(rewardBoxOpenSFX);
    FlashStar(chest);
    co_await Seconds(kBeat);

    Image& picture = *reward.coinImage;
    picture.Self().Show();
    if (product) {
        picture.sprite = GetRewardedProductIcon(_rewardedProductId);
        picture.Self().SetLocalScale(Vec3(kProductIconScale, kProductIconScale, 1));
        reward.lblAMount->SetText("");
    } else {
        reward.lblAMount->SetText(collectedItemsArray[position][kAmount]);
    }
    reward.imgUnLocked->Hide();
    chest.Require<Image>().sprite = spritePuzzleGameSlot;
    // Read before the hop starts, so that the picture comes down exactly where it was: 20 units up
    // and back in 0.4 seconds.
    const float restY = picture.Self().LocalPosition().y;
    Tweens::Sequence(picture.Self())
        .Append(Tweens::MoveLocalY(picture.Self(), restY + kHop, kHopHalf).Ease(Ease::Linear))
        .Append(Tweens::MoveLocalY(picture.Self(), restY, kHopHalf).Ease(Ease::Linear));

    // A market item goes to the claim panel and ends here; no coins fly and the cross stays as it
    // was.
    if (product) {
        claimIcon->sprite = picture.sprite;
        panelClaimProduct->Show();
        co_return;
    }
    // Hidden while the coins fly; RefreshCoins shows it again and updates the total.
    crossBtn->Self().Hide();
    audioSource->PlayOneShot(coinFlySFX);
    Vorlan::Log::L("in show resources flay");
    Kestrune_Features::ResourceClaimAnimation::SharedManager().PlayResourceClaimAnimation(
        kCoinIcons, picture.Self(), *CoinImage, Self(), Guard(this, &PGBoard::RefreshCoins),
        Kestrune_Features::CanvasType::Default, kBoardCoinsLinger);
}

void PGBoard::FlashStar(const Object& chest) {
    Object& star = Spawn(imgKeys, &Self());
    star.SetPosition(chest.Position());
    Image& image = star.Require<Image>();
    image.sprite = spriteStarBlast;
    // The star is hidden when its growth ends at 0.3 seconds, by when the change of opacity, 0.2
    // seconds long, is over.
    Tweens::Scale(star, Vec3(kStarScale, kStarScale, 1), kStarGrow).OnComplete(&star, [&star] { star.Hide(); });
    Tweens::Value(image, image.color.a, kStarOpacity, kStarFade);
}
