#pragma once

#include "engine/prelude.h"

/// For developers: the R key asks for a rewarded advert, the I key for an interstitial.
class AdvertisementExample : public Component {
public:
    void OnFrame() override;
};
