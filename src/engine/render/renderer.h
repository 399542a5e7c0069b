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

    /// Draws every camera and then `overlay` into `Screen::Viewport()`, with bars beside it.
    void DrawFrame(const Overlay& overlay);
    /// Draws only `subject` and what is below it, over a transparent background, at once and with no camera.
    void DrawAlone(Object& subject, const View& view, const Environment& environment, RenderTexture& target);
    /// Times each pass of the frames that follow into `Statistics()`, which slows them a little: for the bench.
    void TimePasses(bool on);
    /// Waits until the frame is really drawn, for timing it.
    void Finish() const;
    /// The whole window as just drawn. Call it before the window's buffers are swapped.
    Picture ReadPixels() const;
    const FrameStatistics& Statistics() const;

private:
    struct State;

    std::unique_ptr<State> state;
};

}  // namespace Engine
