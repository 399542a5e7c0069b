#pragma once

#include "engine/prelude.h"
#include "engine/ui/ui.h"

enum class eUiType { Start, End };

/// The tournament's panel: an invitation when opened from the hub, and the result after a tournament race.
/// What its buttons do is `UIManager`'s.
class EndEventUi : public Component {
public:
    void Bind(Binder& settings) override;
    void OnEnable() override;

    eUiType UiType = eUiType::Start;

private:
    Routine ShowNextLater();

    Ref<Text> MultiplyText, placeText;
    Ref<Object> invitation, Completetext, btnNext, BtnAddBtn, PlayBtn, Play1Btn, btnPrize;
};

/// Shows the hat that the tournament gives, on the image `NewUnlockedItem`.
class ClaimReward : public Component {
public:
    void Bind(Binder& settings) override { settings.Link("NewUnlockedItem", NewUnlockedItem); }
    void OnFirstFrame() override;

private:
    Ref<Image> NewUnlockedItem;
};
