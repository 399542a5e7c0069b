/*
 * Keeps at most one notice up through `shown`, which OnCreate sets; a repeated call restarts the
 * countdown of that notice instead of spawning another.
 */
#include "hub/market/save_failed_notice.h"

#include "engine/audio/audio.h"

void SaveFailedNotice::Show() {
    if (shown) {
        shown->StopRoutines();
        shown->Start(shown->HideLater());
        return;
    }
    Spawn("hub/save_failed");
}

void SaveFailedNotice::OnCreate() {
    shown = this;
    PlaySound("sounds/ui/denied");
    Start(HideLater());
}

Routine SaveFailedNotice::HideLater() {
    co_await RealSeconds(seconds);
    Self().Destroy();
}
