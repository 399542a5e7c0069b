// Where the chests stand and how the board shows the keys and the coins.

#include <fmt/core.h>

#include "hub/chest_board/pg_board.h"
#include "hub/ui_manager.h"
#include "telemetry/logger.h"

namespace {

// Where the chests stand on the board, in units.
constexpr float kColumnGap = 20, kRowGap = 15, kGridDrop = 70;

// Timings, in seconds.
constexpr float kChestStagger = 0.05f;
constexpr float kChestTurn = 0.3f;
constexpr float kPulseStagger = 0.08f, kPulseHalf = 0.4f, kPulsePause = 2;
constexpr float kPulseScale = 0.9f;

}  // namespace

Routine PGBoard::ShowChests() {
    for (int position = 0; position < kChests; ++position) {
        Object& chest = Spawn(btnItems, chestHolder.Get());
        chest.Show();
        // The click handler turns this name back into the position with std::stoi, so it must stay
        // a plain number.
        chest.name = std::to_string(position);
        const float h = chest.Require<Rect>().Size().y;
        // Columns run -1, 0, 1 from left to right and rows start at 1 and go down. Position 5
        // gives column 1 and row 0, so it stands at x = h + 20, y = -70. The height h serves as
        // the width too.
        const int column = position % 3 - 1;
        const int row = 1 - position / 3;
        chest.SetLocalPosition(
            {(h + kColumnGap) * static_cast<float>(column), (h + kRowGap) * static_cast<float>(row) - kGridDrop, 0});
        chest.Require<Button>().onClick.Subscribe(this,
                                                  [this, &chest] { OnClickedItemBtnClicked(chest.Require<Button>()); });
        // Must come before ShowChest, which looks the chest up in itemBtn by its position.
        itemBtn.emplace_back(chest);
        ShowChest(position, position);
    }
    // Dropping the board's earlier subscription first keeps one press from calling crossCallBack
    // twice.
    crossBtn->onClick.Unsubscribe(this);
    crossBtn->onClick.Subscribe(this, &PGBoard::crossCallBack);
    RefreshKeys();
    co_return;
}

void PGBoard::ShowChest(int position, int closedBefore) {
    Object& chest = *itemBtn[position];
    const ButtonReward& reward = chest.Require<ButtonReward>();
    const bool opened = collectedItemsArray[position][kTaken] == 1;
    reward.imgUnLocked->Hide();
    reward.imgLocked->SetActive(!opened);
    reward.coinImage->Self().SetActive(opened);
    if (opened) {
        reward.lblAMount->SetText(collectedItemsArray[position][kAmount]);
        return;
    }
    Image& picture = chest.Require<Image>();
    picture.SetEnabled(false);
    // Pictures appear one after another: position 4 waits 4 * 0.05 = 0.2 seconds.
    After(static_cast<float>(position) * kChestStagger, [&picture] { picture.SetEnabled(true); });
    Object& closed = *reward.imgLocked;
    closed.SetLocalRotation(kNoRotation);
    Tweens::RotateLocal(closed, {0, 360, 0}, kChestTurn, RotateMode::Beyond360);
    // The first chest starts to pulse after 0.08 seconds and position 4 after 0.4, which sends a
    // wave over the board. One round lasts 0.4 + 2 + 0.4 = 2.8 seconds. The chest may be gone when
    // the delay ends, hence the check of the reference.
    After(kPulseStagger * static_cast<float>(closedBefore + 1), [pulsing = Ref<Object>(closed)] {
        if (!pulsing) return;
        Tweens::Sequence(pulsing)
            .Append(Tweens::Scale(pulsing, Vec3(kPulseScale, kPulseScale, 1), kPulseHalf))
            .AppendInterval(kPulsePause)
            .Append(Tweens::Scale(pulsing, Vec3(1), kPulseHalf))
            .Loops(-1);
    });
}

Image& PGBoard::KeySlot(int slot) const {
    // Slots are numbered from 1. A number outside the range lands on the nearest slot, so a caller
    // may ask for one past the last.
    const int shown = std::clamp(slot, 1, puzzleGameUnlockedKeysAmount);
    return KeyHolder->Require(fmt::format("Keyplace{}/key", shown)).Require<Image>();
}

void PGBoard::RefreshKeys() {
    numberOfUnlockedKeys = getUnlockedKeysAmount();
    for (int slot = 1; slot <= puzzleGameUnlockedKeysAmount; ++slot) {
        KeySlot(slot).sprite = slot <= numberOfUnlockedKeys ? keyActive : keyDeActive;
    }
    for (std::size_t position = 0; position < itemBtn.size(); ++position) {
        // An opened chest needs no key, so its advert icon is left alone.
        if (collectedItemsArray[position][kTaken] == 1) continue;
        itemBtn[position]->Require<ButtonReward>().imgAdIcon->SetActive(numberOfUnlockedKeys <= 0);
    }
    const bool haveKeys = numberOfUnlockedKeys > 0;
    adWatchBtn->SetActive(!haveKeys);
    tapToOpen->SetActive(haveKeys);
    KeyHolder->SetActive(haveKeys);
    // Has to follow the three switches above, since it overrides them once no prize is left to
    // win.
    if (std::ranges::all_of(itemsArray, [](const auto& row) { return row[kTaken] == 1; })) {
        tapToOpen->Hide();
        adWatchBtn->Hide();
        KeyHolder->Hide();
        unlockDragonBtn->Show();
        LogInfo("unlockdargon btn is set visible");
    }
}

// Runs when the coins have landed, and brings back the cross that Open hid.
void PGBoard::RefreshCoins() {
    crossBtn->Self().Show();
    txtResCount->SetText(UIManager::GetTotalCoin());
}
