#pragma once

#include "engine/prelude.h"
#include "engine/render/texture.h"

class RiderSkin;

/// A rider far off the stage that a camera of its own films, to show a won item on a panel. Each copy has its own
/// rider and picture, so that two panels can show two prizes at once.
class RenderTextureContainer : public Component {
public:
    void Bind(Binder& settings) override;
    void OnCreate() override;

    /// Dresses the rider in a skin, or the selected skin and a hat. A dance changes nothing.
    void ShowCharacter(int productId);
    /// The picture to show on an image.
    TexturePtr Picture() const;

private:
    Ref<Object> charHolderTr, hatHolder, hat;
    Ref<RiderSkin> skin;
};
