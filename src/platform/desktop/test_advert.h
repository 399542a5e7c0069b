#pragma once

#include "engine/ui/ui.h"
#include "platform/mediation.h"

namespace Platform {

/// The screen that stands in for a mediated advert. It holds the game still and outlives scene loads.
class TestAdvert : public Engine::Component {
public:
    static constexpr float kSecondsToReward = 3;

    void Bind(Engine::Binder& settings) override;
    void OnCreate() override;
    void OnFrame() override;

    Mediation::AdKind kind = Mediation::AdKind::Interstitial;
    Engine::Event<> tapped;
    Engine::Event<> rewardEarned;
    Engine::Event<> closed;

private:
    void ShowCountdown() const;
    void Close();

    Engine::Ref<Engine::Button> adClose;
    Engine::Ref<Engine::Button> adPicture;
    Engine::Ref<Engine::Button> adCollect;   ///< Closes a rewarded advert that has run its time.
    Engine::Ref<Engine::Button> adContinue;  ///< Closes an interstitial.
    Engine::Ref<Engine::Object> adCountdown;
    Engine::Ref<Engine::Image> adProgress;
    Engine::Ref<Engine::Text> adSecondsLeft;
    float secondsShown = 0;
};

}  // namespace Platform
