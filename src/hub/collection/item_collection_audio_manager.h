#pragma once

#include "engine/audio/audio_source.h"
#include "frame/singletons.h"

namespace ItemCollection::Scripts {

/// The collection's sounds.
class ItemCollectionAudioManager : public Tools::Helpers::Singleton<ItemCollectionAudioManager> {
public:
    void Bind(Binder& settings) override {
        settings.Link("audioSource", audioSource);
        settings.Value("tapBtn", tapBtn);
        settings.Value("unlockItem", unlockItem);
        settings.Value("notEnoughCoin", notEnoughCoin);
    }

    void PlaySFX(const AudioClipPtr& clip) const { audioSource->PlayOneShot(clip); }
    static void PlayTap() { Instance()->PlaySFX(Instance()->tapBtn); }

    AudioClipPtr tapBtn;
    AudioClipPtr unlockItem;
    AudioClipPtr notEnoughCoin;

private:
    Ref<AudioSource> audioSource;
};

}  // namespace ItemCollection::Scripts
