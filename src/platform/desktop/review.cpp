/*
 * Stands in for the store's review flow in two steps: RequestFlow hands out a ticket and
 * LaunchFlow shows a card of stars. The card answers from OnDestroy, so the close button, the
 * timer and the end of its scene all lead to the same call. It reports true whether or not a star
 * was tapped; the rating itself is logged, not passed on.
 */
#include "platform/review.h"

#include "engine/core/template.h"
#include "engine/ui/ui.h"
#include "platform/desktop/stand_in.h"

using namespace Engine;

namespace Platform::Review {
namespace {

constexpr std::string_view kService = "review";
constexpr float kRequestSeconds = 0.2f;
constexpr float kThanksSeconds = 0.8f;
constexpr float kPatienceSeconds = 6;

/// A small card of five stars. It leaves the rest of the screen in reach, and goes by itself or with its scene.
class ReviewDialog : public Component {
public:
    void Bind(Binder& settings) override {
        settings.Link("reviewClose", reviewClose);
        settings.Link("reviewText", reviewText);
        settings.Links("reviewStars", reviewStars);
    }

    void OnCreate() override {
        reviewClose->onClick.Subscribe(this, [this] { Self().Destroy(); });
        for (int i = 0; i < std::ssize(reviewStars); ++i)
            reviewStars[i]->onClick.Subscribe(this, [this, i] { Rate(i + 1); });
        Start(CloseAfter(kPatienceSeconds));
    }

    void OnDestroy() override { answer(true); }

    std::function<void(bool)> answer;

private:
    void Rate(int stars) {
        StandIn::Record(kService, "rate", {{"stars", stars}});
        for (int i = 0; i < std::ssize(reviewStars); ++i) {
            // A tap on the third star passes 3, so indices 0 to 2 are filled and 3 and 4 emptied.
            reviewStars[i]->Self().Require<Image>().SetSprite(i < stars ? "ui/icons/star" : "ui/icons/star_empty");
        }
        reviewText->SetText("Thank you!");
        // Ends the first timer, which would otherwise still close the card 6 seconds after it
        // opened: after a tap at 5.5 seconds the thanks would stay for 0.5 seconds instead of 0.8.
        StopRoutines();
        Start(CloseAfter(kThanksSeconds));
    }

    Routine CloseAfter(float seconds) {
        co_await RealSeconds(seconds);
        Self().Destroy();
    }

    Ref<Button> reviewClose;
    Ref<Text> reviewText;
    std::vector<Ref<Button>> reviewStars;
};

}  // namespace

void RequestFlow(std::function<void(std::optional<Ticket>)> answer) {
    const auto ticket = StandIn::Record(kService, "request") ? std::optional(Ticket{}) : std::nullopt;
    StandIn::Later(kRequestSeconds, std::bind_front(std::move(answer), ticket));
}

void LaunchFlow(Ticket /*ticket*/, std::function<void(bool)> answer) {
    if (!StandIn::Record(kService, "launch")) return StandIn::Later(0, std::bind_front(std::move(answer), false));
    // The lambda moves `answer` out of this call's own parameter, so it has to run before
    // LaunchFlow returns.
    Spawn("stand_ins/review_dialog", nullptr,
          [&](Object& dialog) { dialog.Add<ReviewDialog>().answer = std::move(answer); });
}

}  // namespace Platform::Review
