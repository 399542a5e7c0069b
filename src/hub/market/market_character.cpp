/*
 * Dresses rider models in the skin, dance and hat that MarketDataManager reports as selected.
 * MarketCharacter can also try on single items by id, while DanceAnimation is dressed once, when
 * created. Both put hats on through SetHat, which draws on the one shared list from Hats.
 */
#include "hub/market/market_character.h"

#include "hub/market/market_data_manager.h"
#include "hub/showroom.h"

namespace {

int Selected(MarketItemType type) {
    return MarketDataManager::Instance().GetSelectedId(type);
}

}  // namespace

const Scripts::ObjectContainerSO& MarketCharacter::Hats() {
    // Built from the catalogue at the first call and then kept, so the returned reference stays
    // valid for later calls.
    static const auto hats = [] {
        Scripts::ObjectContainerSO container;
        for (const MarketItemInfo& hat : MarketItemData::GetAllMarketInfo(MarketItemType::Hat)) {
            container.allGameObject.push_back("rider/hats/hat_" + std::to_string(hat.id));
        }
        return container;
    }();
    return hats;
}

Ref<Object> MarketCharacter::SetHat(int id, const Ref<Object>& worn, Object& holder,
                                    const Scripts::ObjectContainerSO& container) {
    const std::optional<std::string> model = container.GetObject(id);
    // The lookup comes before the old hat is destroyed, so an unknown id costs the rider nothing.
    if (!model) return worn;
    if (worn) worn->Destroy();
    return Spawn(*model, &holder);
}

void MarketCharacter::OnCreate() {
    skinnedMeshRenderer = Self().GetInChildren<RiderSkin>();
    animator = Self().Require<Animator>();
    // The first character keeps the shared instance, and a later one removes itself.
    if (Instance) return Self().Destroy();
    Instance = this;
}

void MarketCharacter::OnFirstFrame() {
    if (modelHolderRoot) PlaceStand(*modelHolderRoot);
}

void MarketCharacter::UpdateHat(int id) {
    if (hat) hat->Destroy();
    // Passes no worn hat, since the old one is already destroyed and SetHat would hand it back for
    // an unknown id.
    hat = SetHat(id, nullptr, *hatHolder, Hats());
}

void MarketCharacter::UpdateCharacter() {
    UpdateSkin(Selected(MarketItemType::Skin));
    UpdateDanceMove(Selected(MarketItemType::DanceMove));
    UpdateHat(Selected(MarketItemType::Hat));
}

void DanceAnimation::Bind(Binder& settings) {
    settings.Link("skinnedMeshRenderer", skinnedMeshRenderer);
    settings.Link("playerSkinMeshRenderer", playerSkinMeshRenderer);
    settings.Link("hatHolder", hatHolder);
}

void DanceAnimation::OnCreate() {
    // The skin is copied from the racer's rider, whereas the dance and the hat come from the
    // player's selection.
    skinnedMeshRenderer->SetTexture(playerSkinMeshRenderer->Texture());
    Self().Require<Animator>().Play("dance_" + std::to_string(Selected(MarketItemType::DanceMove)));
    hat = MarketCharacter::SetHat(Selected(MarketItemType::Hat), hat, *hatHolder, MarketCharacter::Hats());
}
