#include "hub/components.h"

#include "hub/collection/item_collection_audio_manager.h"
#include "hub/collection/item_collection_model.h"
#include "hub/collection/panel_item_collection.h"

void RegisterHubComponents() {
    RegisterComponent<ItemCollection::Scripts::CollectionItem>("CollectionItem");
    RegisterComponent<ItemCollection::Scripts::ItemCollectionAudioManager>("ItemCollectionAudioManager");
    RegisterComponent<ItemCollection::Scripts::ItemCollectionModel>("ItemCollectionModel");
    RegisterComponent<ItemCollection::Scripts::PanelItemCollection>("PanelItemCollection");
}
