#pragma once

#include "engine/prelude.h"
#include "engine/ui/ui.h"

/// The tournament's time limit. It runs on while the game is closed, and is never wound up again.
class CountdownTimer : public Component {
public:
    enum class CountdownFormatting { DaysHoursMinutesSeconds, HoursMinutesSeconds, MinutesSeconds, Seconds };

    /// Fields of at least two digits, joined by colons. The last is hundredths, if asked for.
    static std::string FormatTime(double time, CountdownFormatting formatting, bool includeMilliseconds);

    void Bind(Binder& settings) override;
    void OnFirstFrame() override;
    void OnPhysicsStep() override;
    void OnDisable() override;

private:
    CountdownFormatting countdownFormatting = CountdownFormatting::MinutesSeconds;
    bool showMilliseconds = true;
    int days = 0;               ///< When above 0, the length in place of `countdownTime`.
    float countdownTime = 600;  ///< Seconds.
    Ref<Text> countdownText;

    std::optional<double> countdownInternal;  ///< Seconds left, once they have been read.
    bool countdownOver = false;
};
