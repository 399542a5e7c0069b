/*
 * Dresses a separate rider and hands out the picture its own camera draws. OnCreate finds the
 * rider's skin under the linked holder, and ShowCharacter depends on it.
 */
#include "hub/market/render_texture_container.h"

#include "engine/render/camera.h"
#include "hub/market/market_character.h"
#include "hub/market/market_data_manager.h"

void RenderTextureContainer::Bind(Binder& settings) {
    settings.Link("charHolderTr", charHolderTr);
    settings.Link("hatHolder", hatHolder);
}

void RenderTextureContainer::OnCreate() {
    skin = charHolderTr->GetInChildren<RiderSkin>();
}

void RenderTextureContainer::ShowCharacter(int productId) {
    MarketDataManager& market = MarketDataManager::Instance();
    switch (MarketDataManager::GetMarketItemType(productId)) {
        case MarketItemType::Skin:
            return skin->Wear(productId);
        case MarketItemType::Hat:
            // The hat returned is kept and passed in again next time, so that SetHat knows the one
            // before it. Showing a skin leaves this hat untouched.
            hat = MarketCharacter::SetHat(productId, hat, *hatHolder, MarketCharacter::Hats());
            return skin->Wear(market.GetSelectedId(MarketItemType::Skin));
        case MarketItemType::DanceMove:
        case MarketItemType::Dress:
            return;
    }
}

TexturePtr RenderTextureContainer::Picture() const {
    return Self().GetInChildren<Camera>()->target;
}
