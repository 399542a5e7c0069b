/*
 * Checks which object a pointer reaches and what presses, drags, scrolling and typing do to it.
 * Input is posted as events and takes effect in the frames that follow, after which the tests read
 * click counts, positions and values. The helpers Tap(), Drag() and Lift() run those frames
 * themselves; directly posted input needs Frames() or Run(). Ui::PressPoint() gives a point where
 * an object can really be hit, or nothing if it is covered, clipped or disabled.
 */
#include "engine/runtime/runtime.h"
#include "engine/ui/interface_test.h"

namespace {

using Pointer = InterfaceTest;

const std::string kButton = R"({"template": "ui/button"})";

TEST_F(Pointer, AClickIsAPressAndAReleaseOnTheSameButton) {
    Object& button = SpawnCanvas(kButton).Child(0);
    CountClicks(button);
    // Clicks have to work while the game's time stands still, as in a pause menu.
    Time::SetScale(0);
    Tap(kMiddle);
    EXPECT_EQ(clicks, 1);

    // Both halves of a click are tried alone: pressed on the button and lifted elsewhere, then the
    // other way round.
    Drag(kMiddle, {540, 300});
    EXPECT_EQ(button.LocalScale(), kOne) << "the press is only drawn";
    Lift();
    Drag({540, 300}, kMiddle);
    Lift();
    EXPECT_EQ(clicks, 1);

    // The finger stays down on the button, so only the pause can end this press, and it must not
    // count as a release.
    Drag(kMiddle, kMiddle);
    Runtime::SetPaused(true);
    Runtime::SetPaused(false);
    Frames(2);
    EXPECT_EQ(clicks, 1) << "losing focus is no click";

    button.Require<Button>().interactable = false;
    Tap(kMiddle);
    EXPECT_EQ(clicks, 1);
    // A disabled button still blocks what lies under it, though it offers no point to press.
    EXPECT_TRUE(IsPointerOverUi());
    EXPECT_FALSE(Ui::PressPoint(button));
}

TEST_F(Pointer, OnlyTheForemostBlockerIsHit) {
    // The canvas of order 5 lies in front of the button's. Its second image does not block, so the
    // pointer passes through it.
    Object& cover = SpawnCanvas(R"({"rect": {"size": [300, 400]}, "image": {"blocks": true}}, {"image": {}})", 5);
    Object& button = SpawnCanvas(kButton).Child(0);
    CountClicks(button);
    EXPECT_EQ(UiObjectAt({10, 10}), nullptr);
    Tap(kMiddle);
    EXPECT_EQ(clicks, 0);
    Tap(Ui::PressPoint(button).value());
    EXPECT_EQ(clicks, 1) << "its end sticks out";

    // At twice its size the cover is 600 by 800 and leaves no part of the button free.
    cover.Child(0).SetLocalScale(2);
    EXPECT_FALSE(Ui::PressPoint(button));
    cover.Hide();
    // Seen from behind and turned upright, the button is hit 200 units above its middle but no
    // longer 200 to the side: the test follows the rotated shape, not its upright box.
    button.SetLocalEuler({0, 180, 90});
    EXPECT_EQ(UiObjectAt(kMiddle + Vec2(0, 200)), &button);
    EXPECT_EQ(UiObjectAt(kMiddle + Vec2(200, 0)), nullptr);
}

TEST_F(Pointer, WhileTheGameIsHeldOnlyWhatOutlivesScenesAnswers) {
    Object& canvas = SpawnCanvas(kButton);
    CountClicks(canvas);
    Time::SetHeld(true);
    Tap(kMiddle);
    EXPECT_EQ(clicks, 0);
    // The same tap on the same button now counts; only the canvas's lifetime has changed.
    canvas.KeepAcrossScenes();
    Tap(kMiddle);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Pointer, ADragOnACellScrollsInsteadOfClickingAndStopsAtTheEnds) {
    Object& list = SpawnCanvas(R"({"template": "ui/scroll_list", "with": {"spacing": 0, "padding": 0},
        "rect": {"size": 800}})")
                       .Child(0);
    const Rect& content = list.Require<ScrollView>().Content();
    for (int i = 0; i < 20; ++i) Spawn("ui/button", &content.Self());
    CountClicks(list);
    const Object& last = content.Self().Child(19);
    // The view spans 560 to 1360, and cells continue below it, but what is clipped cannot be hit.
    EXPECT_EQ(UiObjectAt({540, 400}), nullptr) << "clipped";

    // The content follows the finger one to one, and the press that began on a cell is no longer a
    // click.
    Drag(kMiddle, kMiddle + Vec2(0, 300));
    EXPECT_NEAR(content.AnchoredPosition().y, 300, 1);
    Lift();
    Run(3);
    EXPECT_EQ(clicks, 0);
    EXPECT_GT(content.AnchoredPosition().y, 600) << "it glides on";

    EXPECT_FALSE(Ui::PressPoint(last));
    list.Require<ScrollView>().Reveal(last);
    // The content is 3200 units long and the view 800, so 2400 is the furthest it scrolls.
    EXPECT_NEAR(content.AnchoredPosition().y, 20 * 160 - 800, 0.01f);
    Tap(Ui::PressPoint(last).value());
    EXPECT_EQ(clicks, 1);

    // Far more than the way back, so the list has to stop at 0.
    Input::PostScroll(30);
    Run(3);
    EXPECT_NEAR(content.AnchoredPosition().y, 0, 0.01f);
}

TEST_F(Pointer, TogglesSlidersAndTextInputsTakeTheirValues) {
    const Object& canvas = SpawnCanvas(R"({"template": "ui/toggle", "position": [0, 300, 0]},
        {"template": "ui/slider", "slider": {"max": 10, "wholeNumbers": true}},
        {"template": "ui/text_input", "position": [0, -300, 0]})");
    Tap(kMiddle + Vec2(0, 300));
    EXPECT_TRUE(canvas.Require("on").IsActive());
    EXPECT_FALSE(canvas.Require("off").IsActive());

    // The finger leaves the slider downwards and the handle still follows its x. The value is
    // rounded to a whole 7, and the fill shows 7 / 10.
    Drag(kMiddle, kMiddle + Vec2(120, -200));
    Lift();
    EXPECT_EQ(canvas.GetInChildren<Slider>()->Value(), 7);
    EXPECT_FLOAT_EQ(canvas.Require("fill").Require<Image>().fillAmount, 0.7f);

    Tap(kMiddle - Vec2(0, 300));
    Input::PostText("café");
    Frames(1);
    // The last letter takes more than one byte in UTF-8; one backspace must remove all of it.
    Input::PostKey("backspace", true);
    Frames(1);
    // A tap elsewhere takes the focus from the field, so the text after it is not entered.
    Tap({10, 10});
    Input::PostText("unheard");
    Frames(1);
    EXPECT_EQ(canvas.GetInChildren<TextInput>()->GetText(), "caf");
}

}  // namespace
