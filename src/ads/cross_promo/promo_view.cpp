/*
 * Links a view's parts and fills them for one advert at a time. `Present` sets the name and the
 * tap, and `Play` connects the player's picture and starts it.
 */
#include "ads/cross_promo/promo_view.h"

namespace Vorlan {

void PromoView::BindParts(Binder& settings, std::string_view picture, std::string_view label) {
    settings.Link(picture, video);
    settings.Link(label, gameName);
    settings.Link("onClickAdButton", onClickAdButton);
}

void PromoView::Present(const std::string& name, std::function<void()> tap) {
    gameName->SetText(name);
    // Subscriptions add up, so without this a view presented twice would also run the previous
    // advert's tap.
    ClearPreviousCrossPromoData();
    onClickAdButton->onClick.Subscribe(this, std::move(tap));
}

void PromoView::ClearPreviousCrossPromoData() {
    onClickAdButton->onClick.Unsubscribe(this);
}

void PromoView::Play(VideoPlayer& player) const {
    video->sprite = player.GetTexture();
    player.Play();
}

void CPMiniRectView::Bind(Binder& settings) {
    BindParts(settings, "crossPromoMiniRawImage", "gameName");
    settings.Link("CPPanel", CPPanel);
}

}  // namespace Vorlan
