#pragma once

#include "engine/audio/audio_source.h"
#include "frame/singletons.h"

/// How a hub screen with a list along its bottom (the market, the collection) frames the stand above it.
struct Showroom {
    float behindList;  ///< Screen units of the list that the stage fills in behind, for its round corners.
    float across;      ///< Degrees that the stage takes across at the least, and as many from top to bottom:
    float up;
};

/// Gives the main camera the screen above a list of that height, whatever the screen's shape.
void FrameShowroom(float listHeight, const Showroom& room);
/// Stands a stand's root at the height where a phone's or a tablet's screen shows what stands on it whole.
void PlaceStand(Object& root);

/// The sounds of a hub screen of its own: a tap, the screen's own success and a refusal, played once on one source.
/// Each screen names its success, and keeps its own instance.
template <class T>
class ShowroomAudioManager : public Tools::Helpers::Singleton<T> {
public:
    void PlaySFX(const AudioClipPtr& clip) const { audioSource->PlayOneShot(clip); }
    static void PlayTap() {
        if (const Ref<T> audio = Tools::Helpers::Singleton<T>::Instance()) audio->PlaySFX(audio->tapBtn);
    }

    AudioClipPtr tapBtn;
    AudioClipPtr notEnoughCoin;

protected:
    void BindSounds(Binder& settings, std::string_view successName, AudioClipPtr& success) {
        settings.Link("audioSource", audioSource);
        settings.Value("tapBtn", tapBtn);
        settings.Value(successName, success);
        settings.Value("notEnoughCoin", notEnoughCoin);
    }

private:
    Ref<AudioSource> audioSource;
};
