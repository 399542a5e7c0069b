/*
 * Plays the effects through the object's own audio source and the music through a linked one. The
 * first manager created becomes the shared one, and the static `Play` reaches it from anywhere,
 * passing the chosen clip on to `PlaySFX`. The clips are filled from the template's settings by
 * way of one table of names and members.
 */
#include "frame/sound_manager.h"

#include "frame/singletons.h"

namespace {

constexpr float kDelaySeconds = 1;

// A new clip needs a row here besides its member, or `Bind` leaves it unset. Names differ by case
// alone in one pair: CashCollectSFX and cashCollectSFX are two clips.
constexpr std::pair<std::string_view, AudioClipPtr SoundManager::*> kClips[] = {
    {"mainGameBgMusic", &SoundManager::mainGameBgMusic},
    {"NutsSfx", &SoundManager::NutsSfx},
    {"BoltsSfx", &SoundManager::BoltsSfx},
    {"SpikeSfx", &SoundManager::SpikeSfx},
    {"Ballfx", &SoundManager::Ballfx},
    {"Conefx", &SoundManager::Conefx},
    {"BowlingBallfx", &SoundManager::BowlingBallfx},
    {"CashCollectSFX", &SoundManager::CashCollectSFX},
    {"FinishLineSFX", &SoundManager::FinishLineSFX},
    {"SmashSFX", &SoundManager::SmashSFX},
    {"FinalDanceSFX", &SoundManager::FinalDanceSFX},
    {"SpringSFX", &SoundManager::SpringSFX},
    {"GateOpenSFX", &SoundManager::GateOpenSFX},
    {"SliderSFX", &SoundManager::SliderSFX},
    {"ButtonSFX", &SoundManager::ButtonSFX},
    {"TapBoostSFX", &SoundManager::TapBoostSFX},
    {"AwsomeSFX", &SoundManager::AwsomeSFX},
    {"GoodSFX", &SoundManager::GoodSFX},
    {"NiceSFX", &SoundManager::NiceSFX},
    {"OkaySFX", &SoundManager::OkaySFX},
    {"PerfectionSFX", &SoundManager::PerfectionSFX},
    {"PlusWallSFX", &SoundManager::PlusWallSFX},
    {"MinusWallSFX", &SoundManager::MinusWallSFX},
    {"fail", &SoundManager::fail},
    {"keyCollectSFX", &SoundManager::keyCollectSFX},
    {"tapButtonSFX", &SoundManager::tapButtonSFX},
    {"pgBoardSFX", &SoundManager::pgBoardSFX},
    {"jigsawSFX", &SoundManager::jigsawSFX},
    {"spinWheelSFX", &SoundManager::spinWheelSFX},
    {"cashCollectSFX", &SoundManager::cashCollectSFX},
};

}  // namespace

void SoundManager::Bind(Binder& settings) {
    settings.Link("backgroundAudioSource", backgroundAudioSource);
    for (const auto& [name, clip] : kClips) settings.Value(name, this->*clip);
}

void SoundManager::OnCreate() {
    // A duplicate leaves before it can replace the shared manager.
    if (sharedInstance) return Singletons::Dismiss(Self());
    sharedInstance = this;
    // Taken this early so that a first frame that runs before this one's can already play.
    sfxAuidoSource = Self().Require<AudioSource>();
}

void SoundManager::Play(AudioClipPtr SoundManager::*effect) {
    if (SoundManager* manager = sharedInstance) manager->PlaySFX(manager->*effect);
}

void SoundManager::PlaySFX(const AudioClipPtr& clip) {
    sfxAuidoSource->PlayOneShot(clip);
}

void SoundManager::PlaySFXDelayed(const AudioClipPtr& clip) {
    Start(PlayAfterDelay(clip));
}

// The clip is taken by value because the routine outlives the call that starts it; a reference
// could dangle by the time the delay ends.
Routine SoundManager::PlayAfterDelay(AudioClipPtr clip) {
    co_await Seconds(kDelaySeconds);
    PlaySFX(clip);
}

// Reaches the effects' source only; a delayed effect has not been handed to it yet.
void SoundManager::StopSFX() {
    sfxAuidoSource->Stop();
}

void SoundManager::PlayGameMusicBG() {
    backgroundAudioSource->Stop();
    backgroundAudioSource->clip = mainGameBgMusic;
    backgroundAudioSource->Play();
}
