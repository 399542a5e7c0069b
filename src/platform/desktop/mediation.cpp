#include "platform/mediation.h"

#include <set>

#include "engine/core/template.h"
#include "platform/desktop/stand_in.h"
#include "platform/desktop/test_advert.h"
#include "platform/settings.h"

// Keys and units stay out of the log.

using namespace Engine;

namespace Platform::Mediation {
namespace {

constexpr std::string_view kService = "adverts";
/// A little longer than the remote configuration takes, so that the first loads follow its values.
constexpr float kStartSeconds = 0.78f;
constexpr float kLoadSeconds = 0.1f;

/// Loaded adverts. As with a real network, one that is shown is used up: it leaves at once, and that unit is ready
/// again only once it has loaded anew.
std::set<std::pair<AdKind, std::string>> ready;
Ref<TestAdvert> onScreen;
Ref<Object> banner;

bool Record(const std::string& action, AdKind kind) {
    return StandIn::Record(kService, action + (kind == AdKind::Rewarded ? "Rewarded" : "Interstitial"));
}

void Open(AdKind kind) {
    Spawn("stand_ins/test_advert", nullptr, [kind](Object& screen) {
        onScreen = screen.Add<TestAdvert>();
        onScreen->kind = kind;
    });
    onScreen->tapped.Subscribe(onScreen.Get(), [kind] {
        Record("click", kind);
        Events(kind).clicked.Raise();
    });
    onScreen->rewardEarned.Subscribe(onScreen.Get(), [kind] {
        if (Record("earn", kind)) Events(kind).rewardReceived.Raise();
    });
    onScreen->closed.Subscribe(onScreen.Get(), [kind] {
        onScreen = nullptr;
        Record("close", kind);
        Events(kind).hidden.Raise();
    });
    Events(kind).displayed.Raise();
}

}  // namespace

AdEvents& Events(AdKind kind) {
    static AdEvents events[2];
    return events[static_cast<int>(kind)];
}

void Initialize(const std::string& /*sdkKey*/) {
    if (StandIn::Record(kService, "initialize")) StandIn::Later(kStartSeconds, [] { initialized.Raise(); });
}

void Load(AdKind kind, const std::string& unit) {
    const bool filled = Record("load", kind) && Settings().advertsAvailable;
    StandIn::Later(kLoadSeconds, [kind, unit, filled] {
        if (filled) ready.emplace(kind, unit);
        (filled ? Events(kind).loaded : Events(kind).loadFailed).Raise();
    });
}

bool IsReady(AdKind kind, const std::string& unit) {
    return ready.contains({kind, unit});
}

void Show(AdKind kind, const std::string& unit) {
    if (onScreen && onScreen->kind == kind) return;  // Its close will answer.
    const bool shown = Record("show", kind) && !onScreen && IsReady(kind, unit);
    ready.erase({kind, unit});
    if (shown) return Open(kind);
    StandIn::Later(0, [kind] { Events(kind).displayFailed.Raise(); });
}

void CreateBanner(const std::string& /*unit*/) {
    if (!StandIn::Record(kService, "createBanner") || !Settings().advertsAvailable || banner) return;
    banner = Spawn("stand_ins/test_banner");
    banner->KeepAcrossScenes();
}

void SetBannerShown(const std::string& /*unit*/, bool shown) {
    if (StandIn::Record(kService, shown ? "showBanner" : "hideBanner") && banner) banner->SetActive(shown);
}

}  // namespace Platform::Mediation
