#pragma once

#include <string>

#include "engine/core/event.h"

/// The advert mediation service.
namespace Platform::Mediation {

enum class AdKind { Rewarded, Interstitial };

/// What the service tells about the adverts of one kind.
struct AdEvents {
    Engine::Event<> loaded;
    Engine::Event<> loadFailed;
    Engine::Event<> displayed;
    Engine::Event<> displayFailed;
    Engine::Event<> clicked;
    Engine::Event<> rewardReceived;
    Engine::Event<> hidden;
};

inline Engine::Event<> initialized;
AdEvents& Events(AdKind kind);

void Initialize(const std::string& sdkKey);
void Load(AdKind kind, const std::string& unit);
bool IsReady(AdKind kind, const std::string& unit);
/// The advert covers the screen and holds the game still until it is closed.
void Show(AdKind kind, const std::string& unit);

/// At the bottom centre of the screen, hidden at first.
void CreateBanner(const std::string& unit);
void SetBannerShown(const std::string& unit, bool shown);

}  // namespace Platform::Mediation
