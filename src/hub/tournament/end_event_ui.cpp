/*
 * Fills the tournament panel each time it is enabled, as an invitation or as a race result, and
 * puts the prize hat's picture on its image. UiType chooses between the two, so it must be set
 * before the panel is enabled.
 */
#include "hub/tournament/end_event_ui.h"

#include "engine/storage/preferences.h"
#include "hub/market/market_data_manager.h"
#include "hub/market/market_icon.h"
#include "hub/ui_manager.h"
#include "race/gm.h"
#include "race/racer/collsions.h"

void EndEventUi::Bind(Binder& settings) {
    settings.Link("MultiplyText", MultiplyText);
    settings.Link("placeText", placeText);
    settings.Link("invitation", invitation);
    settings.Link("Completetext", Completetext);
    settings.Link("btnNext", btnNext);
    settings.Link("BtnAddBtn", BtnAddBtn);
    settings.Link("PlayBtn", PlayBtn);
    settings.Link("Play1Btn", Play1Btn);
    settings.Link("btnPrize", btnPrize);
}

void EndEventUi::OnEnable() {
    const GM& gm = GM::Instance();
    UIManager::Instance().CurrentScoreUpdater();
    MultiplyText->SetText(gm.pathFollower->c->TileCount);

    const bool afterRace = UiType == eUiType::End;
    const bool ranked = Preferences::GetInt(UIManager::kRankKey) != 0;
    invitation->SetActive(!afterRace);
    // A stored rank of 0 shows PlayBtn and any other shows Play1Btn, so an invitation has exactly
    // one of them.
    PlayBtn->SetActive(!afterRace && !ranked);
    Play1Btn->SetActive(!afterRace && ranked);
    Completetext->SetActive(afterRace);
    BtnAddBtn->SetActive(afterRace);
    btnPrize->SetActive(afterRace && !gm.BotFirst);
    placeText->SetText(gm.BotFirst ? "Second place" : "First place!");
    // Hidden in both modes; after a race ShowNextLater brings it back two seconds later.
    btnNext->Hide();
    if (afterRace) Start(ShowNextLater());
}

Routine EndEventUi::ShowNextLater() {
    co_await Seconds(2);
    btnNext->Show();
}

void ClaimReward::OnFirstFrame() {
    NewUnlockedItem->sprite = MarketIcon(MarketDataManager::Instance().GetHatItemToUnlock());
}
