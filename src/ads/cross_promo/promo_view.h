#pragma once

#include "engine/prelude.h"
#include "engine/ui/ui.h"
#include "engine/video/video_player.h"

namespace Vorlan {

/// What the three views of our own adverts share: a picture for the video, the game's name, and a tap to the store.
class PromoView : public Component {
public:
    /// Shows the name, and makes `tap` the one thing that a tap does.
    void Present(const std::string& name, std::function<void()> tap);
    void ClearPreviousCrossPromoData();
    void Play(VideoPlayer& player) const;

protected:
    /// Each view has its own names for the picture and the label.
    void BindParts(Binder& settings, std::string_view picture, std::string_view label);

    Ref<Image> video;
    Ref<Text> gameName;
    Ref<Button> onClickAdButton;
};

/// The small rectangle that a screen may host.
class CPMiniRectView : public PromoView {
public:
    void SetComponentsON() const { CPPanel->Show(); }
    void SetComponentsOFF() const { CPPanel->Hide(); }

    void Bind(Binder& settings) override;

private:
    Ref<Object> CPPanel;
};

}  // namespace Vorlan
