#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace Engine {

/// Decodes a baked Ogg Vorbis file a piece at a time, so that music never has to be held whole. Every fault, from a
/// missing file to one damaged halfway, is a `ContentError` that names the file.
class VorbisReader {
public:
    /// Opens the file of the clip `name`, such as "music/race" for "music/race.ogg".
    explicit VorbisReader(std::string name);
    VorbisReader(VorbisReader&&) noexcept;
    VorbisReader& operator=(VorbisReader&&) noexcept;
    ~VorbisReader();

    int Channels() const { return channels; }
    int SampleRate() const { return sampleRate; }  ///< Hz.
    int Frames() const { return frames; }          ///< Samples in each channel.

    /// Makes `frame` the next to be read.
    void Seek(int frame);
    /// Decodes what follows into `samples`, the channels interleaved. Answers the frames it read, which are fewer
    /// than fit only at the end.
    int Read(std::span<std::int16_t> samples);

private:
    struct File;

    std::string FileName() const { return name + ".ogg"; }

    std::string name;
    std::unique_ptr<File> file;
    int channels = 0, sampleRate = 0, frames = 0;
};

}  // namespace Engine
