#pragma once

#include "engine/audio/audio_source.h"
#include "frame/singletons.h"

/// The market's sounds.
class MarketAudioManager : public Tools::Helpers::Singleton<MarketAudioManager> {
public:
    void Bind(Binder& settings) override {
        settings.Link("audioSource", audioSource);
        settings.Value("tapBtn", tapBtn);
        settings.Value("purchaseItem", purchaseItem);
        settings.Value("notEnoughCoin", notEnoughCoin);
    }

    void PlaySFX(const AudioClipPtr& clip) const { audioSource->PlayOneShot(clip); }
    static void PlayTap() { Instance()->PlaySFX(Instance()->tapBtn); }

    AudioClipPtr tapBtn;
    AudioClipPtr purchaseItem;
    AudioClipPtr notEnoughCoin;

private:
    Ref<AudioSource> audioSource;
};
