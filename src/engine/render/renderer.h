#pragma once

#include <memory>

#include "engine/render/overlay.h"
#include "engine/render/statistics.h"

namespace Engine {

class Object;
class RenderTexture;
struct Environment;
struct View;

/// How the stairs are taken out of edges.
enum class Smoothing {
    Automatic,    ///< The edge filter when drawing in software, multisampling otherwise.
    Multisample,  ///< Nearly free on a graphics card.
    EdgeFilter,   ///< One pass over the finished picture.
};

/// Draws the scene into the window. An OpenGL ES 3 context must be current for as long as it exists.
class Renderer {
public:
    explicit Renderer(Smoothing smoothing = Smoothing::Automatic);
    ~Renderer();

    /// Draws every camera and then `overlay` into `Screen::Viewport()`, with bars beside it. In software, the frame is
    /// shown while the next is drawn, or by `Finish`.
    void DrawFrame(const Overlay& overlay);
    /// Draws only `subject` and what is below it, over a transparent background, at once and with no camera.
    void DrawAlone(Object& subject, const View& view, const Environment& environment, RenderTexture& target);
    /// Times each pass of the frames that follow into `Statistics()`, which slows them a little: for the bench.
    void TimePasses(bool on);
    /// Shows the last frame at once, and waits until it is really drawn: before a pause, a picture or a timing.
    void Finish();
    /// The whole window as just drawn, the last frame in it. Call it before the window's buffers are swapped.
    Picture ReadPixels();
    const FrameStatistics& Statistics() const;

private:
    struct State;

    std::unique_ptr<State> state;
};

}  // namespace Engine
