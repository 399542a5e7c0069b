#pragma once

#include "engine/core/binder.h"
#include "engine/core/event.h"
#include "engine/render/texture.h"
#include "engine/video/video_decoder.h"

namespace Engine {

/// Plays a silent clip into a texture, on unscaled time. The template key is "video".
class VideoPlayer : public Component {
public:
    /// Drops the clip it has and loads `name`.ogv in a later frame. One that is missing or damaged is never prepared.
    void Prepare(const std::string& name);
    bool IsPrepared() const { return decoder != nullptr; }

    /// From where it stands. Does nothing unless prepared.
    void Play() { playing = IsPrepared(); }
    void Pause() { playing = false; }
    /// The texture keeps its last frame, and the next `Play` starts from the beginning.
    void Stop();
    /// Shows the first frame.
    void Rewind();
    bool IsPlaying() const { return playing; }

    /// Holds the current frame. Each prepared clip has a texture of its own; null while there is none.
    const TexturePtr& GetTexture() const { return texture; }

    void Bind(Binder& settings) override { settings.Value("loop", loop); }
    void OnFrame() override;

    bool loop = false;
    Event<> endReached;  ///< At every end, also of a clip that loops.

private:
    void Load(const std::string& file);
    void ShowFrame(int index);

    std::string wanted;  ///< The file to load in the next frame.
    std::unique_ptr<VideoDecoder> decoder;
    TexturePtr texture;
    double seconds = 0;
    int shownFrame = 0;
    bool playing = false;
};

void RegisterVideoComponents();

}  // namespace Engine
