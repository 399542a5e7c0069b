/*
 * Adds the sound of unlocking a vehicle to the showroom's own sounds, for the collection's panel
 * to play.
 */
#pragma once

#include "hub/showroom.h"

namespace ItemCollection::Scripts {

/// The collection's sounds.
class ItemCollectionAudioManager : public ShowroomAudioManager<ItemCollectionAudioManager> {
public:
    void Bind(Binder& settings) override { BindSounds(settings, "unlockItem", unlockItem); }

    AudioClipPtr unlockItem;
};

}  // namespace ItemCollection::Scripts
