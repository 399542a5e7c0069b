#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Data;

/// A baked sound. Its samples stay on the disk until a device plays it, so holding a clip costs nothing.
struct AudioClip {
    std::string name;
    int channels = 1;
    int sampleRate = 1;  ///< Hz.
    int frames = 0;      ///< Samples in each channel.
    /// Music, from an Ogg Vorbis file, is decoded a little at a time as it plays; a short sound is a WAV file that a
    /// device holds whole.
    bool streamed = false;

    /// In seconds.
    float Length() const { return static_cast<float>(frames) / static_cast<float>(sampleRate); }
    std::string FileName() const { return name + (streamed ? ".ogg" : ".wav"); }
    /// All of it, the channels interleaved. Throws a `ContentError` when the file cannot be read.
    std::vector<std::int16_t> ReadSamples() const;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

/// The clip `name`.ogg or `name`.wav, such as "sounds/ui/click". Throws a `ContentError` when there is neither, or
/// when the file is not one that the baker writes.
AudioClipPtr LoadClip(std::string_view name);

/// A clip as a setting is its name.
void Read(const Data& data, AudioClipPtr& clip);

}  // namespace Engine
