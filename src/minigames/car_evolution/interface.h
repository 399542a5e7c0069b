#pragma once

#include "engine/audio/audio.h"
#include "engine/text/world_text.h"
#include "engine/ui/ui.h"
#include "minigames/common/mini_game_reward_panel.h"

namespace Game::UI {

/// The hub's shown level number moves on by one for each won mini-game level that is left.
void AdvanceShownLevel();

/// "Tap to play": starts the level, then goes.
class LevelStartPanel : public Component {
public:
    void LevelStart();
    void OnCreate() override;
};

/// Darkens the screen over a lost level and plays it again.
class LevelFailPanel : public Component {
public:
    static constexpr float kFadeSeconds = 1.5f;

    void LevelReloadTransition();
    void EnablePanel();
    void DisablePanel();
    void TransitionComplete() { Scenes::Reload(); }

    void Bind(Binder& settings) override;
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    Ref<Image> _transitionImage;
    Ref<Object> _failTxt;
};

/// A plain "level complete" screen that pays nothing and moves on.
class LevelCompletePanel : public Component {
public:
    void EnableUIGroup() { _uiPanel->Show(); }
    void DisableUIGroup() { _uiPanel->Hide(); }
    void LoadNextScene();

    std::function<void()> OnLoadScene;

    void Bind(Binder& settings) override;
    void OnFirstFrame() override;

private:
    Ref<Object> _uiPanel;
};

/// A red flash over the screen after a bad gate, until a good one.
class HurtScreen : public Component {
public:
    void EnableHurtScreen();
    void DisableHurtScreen() { _hurtImage->Self().Hide(); }
    void FlashHurtScreen(float duration);

    void Bind(Binder& settings) override { settings.Link("_hurtImage", _hurtImage); }
    void OnCreate() override { _hurtImage->Self().Hide(); }
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    Ref<Image> _hurtImage;
    bool _isInTransition = false;
};

/// The tutorial's hand, sliding from side to side.
class HintHand : public Component {
public:
    void Bind(Binder& settings) override;
    void OnCreate() override;
    void OnDisable() override { tween.Kill(); }

private:
    float _targetPositionOnX = 0;
    float _moveDuration = 1;  ///< Seconds.
    Tween tween;
};

/// A hint's words, breathing.
class HintText : public Component {
public:
    void Bind(Binder& settings) override;
    void OnCreate() override;
    void OnDisable() override { tween.Kill(); }

private:
    float _targetScaleFactor = 1.2f;
    float _scaleDuration = 0.5f;  ///< Seconds.
    Tween tween;
};

}  // namespace Game::UI

namespace Game {

/// Phrases for the gates, kept as data: "car_evolution/feedback/NAME".
class FeedbackSO {
public:
    static FeedbackSO Load(std::string_view name);

    std::string GetRandomFeedback() const;
    Color GetFeedbackColor() const { return _feedbackColor; }

private:
    std::vector<std::string> _feedbackList;
    Color _feedbackColor{0, 0, 0, 1};
};

/// A phrase over the car at every parts gate.
class PopupEffect : public Component {
public:
    void FeedbackEffect(const FeedbackSO& so);
    void PricePopupEffect(float price);

    void Bind(Binder& settings) override;
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    float _popupDuration = 0.5f;  ///< Seconds of one fade.
    Ref<WorldText> _feedbackPopup;
    FeedbackSO _positiveFeedbackSo, _negativeFeedbackSo;
    Ref<WorldText> _pricePopup;
    float _yMoveAmount = 1.5f;
    Vec3 _pricePopupInitialPosition{0};
};

}  // namespace Game

namespace Game::Audios {

/// The game's clips, kept as data: "car_evolution/audio_clips".
struct AudioClipsSO {
    static AudioClipsSO Load();

    AudioClipPtr GoodGateSound, BadGateSound, CashCollectSound, SpeedBoostSound, BgDragRace, CarSmokyWash, countdownGo,
        dragRaceCarAcceleration, finishlineSkid, Victory;
};

}  // namespace Game::Audios

namespace CarEvolution {

/// Plays the run's sounds where the camera is.
class MusicManager : public Component {
public:
    void PlaySound(const AudioClipPtr& clip, Vec3 position, float volume = 1) const;
    void DragRace(const std::function<void()>& callback) const;
    void DragRaceEnd() const;

    void OnFirstFrame() override;

private:
    void Play(const AudioClipPtr& clip) const;

    Ref<Object> cam;
    Game::Audios::AudioClipsSO _audioClipRefsSO;
};

/// The tutorial on the first level: slow motion, a hand and a hint, once per installation.
class TutrialCarEV : public Component {
public:
    static constexpr const char* TutorialKey = "TutorialShown";
    static constexpr float kTutorialTouchSpeed = 0.1f;
    static constexpr float kSlowMotion = 0.1f;
    static constexpr float kSeconds = 2.5f;  ///< Real seconds.

    static bool HasTutorialBeenShown();
    static void MarkTutorialAsShown();

    void Bind(Binder& settings) override { settings.OptionalLink("_hand", _hand); }
    void OnFirstFrame() override;
    void OnTriggerEnter(Collider& other) override;

private:
    Routine ShowTutorial();

    Ref<Text> _tutorialText;
    Ref<Object> _hand;
};

/// The reward-meter panel of a won level: the cash taken is the reward.
class LevelCompletePanelNew : public MiniGameRewardPanel {
public:
    static constexpr float kShowDelay = 2;  ///< Seconds after the win.
    static constexpr float kNextDelay = 2;  ///< Seconds after the panel shows, so that the advert is seen first.

    void EnableUIGroup() { Self().Show(); }
    void DisableUIGroup() { Self().Hide(); }

    void OnCreate() override;
    void OnEnable() override;

protected:
    int BaseReward() override;
    void OnPaid() override;

private:
    Routine ShowNextLater();
};

}  // namespace CarEvolution
