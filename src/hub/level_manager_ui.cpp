/*
 * Fills the level strip each time it is enabled, working out the group of five from the shown
 * level index and then laying the matching gifts over it.
 */
#include "hub/level_manager_ui.h"

#include "engine/ui/ui.h"
#include "race/level_progress.h"

namespace {

constexpr int kLevelsShown = 5;
constexpr float kDoneScale = 1.448387f;
constexpr float kCurrentScale = 1.8f;

// Positions among a button's children, so this order must match the button's own.
enum ButtonChild { kCurrentMark = 1, kDoneMark, kNumber, kIcon, kRewardIcon };

/// A reward is announced on its level's button while the player is between two levels.
struct Reward {
    // Counted from zero, with both ends included. The range has to stay within the strip of its
    // level, because VuiFor keeps only the remainder by five.
    int from, to, level;
    const char* picture;
};

constexpr Reward kRewards[] = {{0, 2, 2, "4"}, {5, 5, 5, "6"}, {5, 9, 9, "10"}, {10, 13, 13, "14"}};

}  // namespace

void LevelManagerUI::OnEnable() {
    const int level = LevelProgress::ShownIndex();
    const int current = level % kLevelsShown;
    for (int i = 0; i < kLevelsShown; ++i) {
        Object& button = *LevelBtn.at(static_cast<std::size_t>(i));
        // At index 7 the current button is 2, and the strip reads 6 to 10.
        button.Child(kNumber).Require<Text>().SetText(level - current + i + 1);
        if (i < current) {
            button.Child(kDoneMark).Show();
            button.SetLocalScale(kDoneScale);
        } else if (i == current) {
            button.Child(kCurrentMark).Show();
            button.Child(kIcon).Require<Image>().SetSprite("UI/Select");
            button.SetLocalScale(kCurrentScale);
        }
    }
    // More than one gift can apply: index 5 marks buttons 0 and 4.
    for (const Reward& reward : kRewards) {
        if (level >= reward.from && level <= reward.to) VuiFor(reward.level, reward.picture);
    }
}

void LevelManagerUI::VuiFor(int level, const std::string& name) {
    const Object& button = *LevelBtn.at(static_cast<std::size_t>(level % kLevelsShown));
    button.Child(kIcon).Show();
    button.Child(kRewardIcon).Show();
    button.Child(kRewardIcon).Require<Image>().SetSprite("UI/" + name);
}
