#pragma once

#include "engine/prelude.h"

/// Tells the player that an item bought or won could not be recorded on the device, so that nothing was spent.
class SaveFailedNotice : public Component {
public:
    /// Shows the notice over every panel. While one is up, it stays up a while longer rather than a second one coming.
    static void Show();
    /// Passes a record's answer on, telling the player when it failed.
    static bool Told(bool recorded) {
        if (!recorded) Show();
        return recorded;
    }

    void Bind(Binder& settings) override { settings.Value("seconds", seconds); }
    void OnCreate() override;

private:
    Routine HideLater();

    static inline Ref<SaveFailedNotice> shown;
    float seconds = 4;  ///< Real seconds on the screen.
};
