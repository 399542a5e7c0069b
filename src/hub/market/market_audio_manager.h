/*
 * Adds a purchase clip to the showroom's sound manager and binds it by name.
 */
#pragma once

#include "hub/showroom.h"

/// The market's sounds.
class MarketAudioManager : public ShowroomAudioManager<MarketAudioManager> {
public:
    void Bind(Binder& settings) override { BindSounds(settings, "purchaseItem", purchaseItem); }

    AudioClipPtr purchaseItem;
};
