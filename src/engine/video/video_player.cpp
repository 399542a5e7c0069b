/*
 * Runs a clip's clock and copies the frame that is due into a texture. Prepare only notes a file
 * name; the next OnFrame loads it, and Play has no effect until then.
 */
#include "engine/video/video_player.h"

#include "engine/core/application.h"
#include "engine/core/template.h"
#include "engine/core/time.h"

namespace Engine {

void RegisterVideoComponents() {
    RegisterComponent<VideoPlayer>("video");
}

void VideoPlayer::Prepare(const std::string& name) {
    Stop();
    decoder.reset();
    texture.reset();
    wanted = name + ".ogv";
}

void VideoPlayer::Load(const std::string& file) {
    if (AssetExists(file)) decoder = VideoDecoder::Open(ReadAsset(file));
    if (decoder) texture = std::make_shared<Texture>(decoder->Frame(0));
    shownFrame = 0;
}

void VideoPlayer::Stop() {
    playing = false;
    seconds = 0;
}

void VideoPlayer::Rewind() {
    seconds = 0;
    if (decoder) ShowFrame(0);
}

void VideoPlayer::OnFrame() {
    // The name is taken out before loading, so a file that fails is tried once, not every frame.
    if (!wanted.empty()) Load(std::exchange(wanted, {}));
    if (!playing) return;

    seconds += Time::UnscaledDelta();
    const double length = decoder->FrameCount() / decoder->FramesPerSecond();
    const bool ended = seconds >= length;
    // Keeps the overrun: 2.1 seconds into a 2 second clip goes on at 0.1.
    if (ended && loop) seconds = std::fmod(seconds, length);
    ShowFrame(static_cast<int>(seconds * decoder->FramesPerSecond()));
    if (ended && !loop) Stop();
    // Raised last, so a handler can call Play or Prepare without this frame undoing it.
    if (ended) endReached.Raise();
}

void VideoPlayer::ShowFrame(int index) {
    if (std::exchange(shownFrame, index) != index) texture->Set(decoder->Frame(index));
}

}  // namespace Engine
