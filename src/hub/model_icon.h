#pragma once

#include "engine/prelude.h"
#include "engine/render/texture.h"

namespace Engine {
class Renderer;
}

/// A picture to take of a model. It is framed to fill a transparent square.
struct ModelIconOrder {
    std::string model;    ///< A template's name.
    bool locked = false;  ///< Shows only a dark silhouette.
    float yaw = 220;      ///< Where the camera looks, in degrees: 180 faces the model's front.
    float pitch = 18;
    int size = 256;  ///< Pixels a side on a screen `Screen::kWidth` pixels across; fewer on a smaller one.
    /// Dresses or poses the new model. It runs later, perhaps in another scene, so it must capture only values.
    std::function<void(Object&)> prepare;
    std::string variant;  ///< Tells apart the icons of one model that differ only in `prepare`.
};

/// The icon, ready to be an image's sprite. It stays transparent until its turn comes in a drawn frame, and is kept
/// for the rest of the process.
TexturePtr ModelIcon(ModelIconOrder order);

/// Paints all of a model in one colour, tyres and lamps too, and hides its particles.
void MakeSilhouette(Object& model, Color color);

namespace ModelIcons {

/// For the frame loop, after the frame is handed over: makes the model of the next waiting picture, or, in the frame
/// after, photographs it. In the first frame of a scene it takes every picture waiting, for a while.
void DrawSome(Renderer& renderer);
bool AnyWaiting();

}  // namespace ModelIcons
