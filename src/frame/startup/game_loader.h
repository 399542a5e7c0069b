#pragma once

#include <cstdint>

#include "engine/prelude.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Vorlan {

/// Runs the loading scene: starts the services, keeps the bar moving while the remote configuration is fetched, and
/// hands over to the hub. Its object's parent is the loading panel.
class GameLoader : public Component {
public:
    static inline Ref<GameLoader> Instance;
    /// Stays set for the life of the process.
    static inline bool loadCompleted = false;
    /// The hand-off at launch. The application points it at the race, which also counts the launch.
    static inline std::function<void()> chooseScene;

    /// Draws the installation's domain, 1 to 4, unless it has one.
    static void SetDomain();
    static int GetDomainId();

    void UpdateLoadingUI(float progress);
    /// At the end of the fetch or of our patience, whichever comes first.
    void OnLoadingCompleted();
    void OpenLoadingPanel() const;
    void CloseLoadingPanel() const;

    void Bind(Binder& settings) override;
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    /// Starts the services, then lets them settle.
    Routine InitializeStuff();
    Routine SetGameProperties();

    Ref<Text> loadingText;
    Ref<Image> progressBarImg;
    std::uint8_t currentTextIndex = 0;  ///< Of the next loading text.
    Wait time = Seconds(0.2f);
    Wait time_03 = Seconds(0.3f);  ///< In which the full bar is seen.
    float totalTimeElapsed = 0;    ///< Seconds spent loading.
    float elapsed = 0;             ///< Seconds since the bar's last step.
    // Set at the first frame.
    float elapsedLimit = 0;  ///< Seconds to the bar's next step.
    float maxProgress = 0;   ///< Once full to here, the bar is left alone.
    float progressStep = 0;
};

void BuildLoadingScene();

}  // namespace Vorlan
