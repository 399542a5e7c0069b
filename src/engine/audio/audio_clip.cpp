/*
 * Finds baked sounds by name, reading their format at once and their samples only on demand.
 * LoadClip tries the Ogg file before the WAV and keeps the clip, so later calls share it.
 * ReadSamples opens the file again by name and sizes its buffer from the format found earlier.
 */
#include "engine/audio/audio_clip.h"

#include <bit>
#include <fstream>
#include <map>

#include "engine/audio/vorbis_reader.h"
#include "engine/core/application.h"
#include "engine/core/data.h"

namespace Engine {
namespace {

/// The one layout of WAV file that the baker writes.
struct WavHeader {
    char riff[4];
    std::uint32_t fileSize;
    char waveFormat[8];
    std::uint32_t formatSize;
    std::uint16_t encoding, channels;
    std::uint32_t sampleRate, bytesPerSecond;
    std::uint16_t bytesPerFrame, bitsPerSample;
    char data[4];
    std::uint32_t dataSize;

    bool IsPlayable() const {
        // The tags have no terminating zero, so their lengths are given. Four bytes of data are
        // one whole frame even in stereo.
        return std::string_view(waveFormat, 8) == "WAVEfmt " && std::string_view(data, 4) == "data" &&
               bitsPerSample == 16 && (channels == 1 || channels == 2) && sampleRate > 0 && dataSize >= 4;
    }
};
// The header is filled straight from the file's bytes, which works only without padding and in the
// file's byte order.
static_assert(sizeof(WavHeader) == 44 && std::endian::native == std::endian::little);

void ReadBytes(const std::string& name, std::size_t offset, void* bytes, std::size_t size) {
    std::ifstream file(AssetPath(name + ".wav"), std::ios::binary);
    if (!file) throw ContentError("there is no sound \"" + name + "\"");
    file.seekg(static_cast<std::streamoff>(offset)).read(static_cast<char*>(bytes), static_cast<std::streamsize>(size));
    if (!file) throw ContentError(name + ".wav: cut short");
}

AudioClipPtr OpenWav(const std::string& name) {
    WavHeader header{};
    ReadBytes(name, 0, &header, sizeof header);
    if (!header.IsPlayable()) throw ContentError(name + ".wav: not a baked sound");
    // A sample takes two bytes, so 176400 bytes in stereo make 44100 frames.
    return std::make_shared<AudioClip>(AudioClip{name, header.channels, static_cast<int>(header.sampleRate),
                                                 static_cast<int>(header.dataSize / (2 * header.channels))});
}

AudioClipPtr OpenVorbis(const std::string& name) {
    const VorbisReader reader(name);
    return std::make_shared<AudioClip>(AudioClip{name, reader.Channels(), reader.SampleRate(), reader.Frames(), true});
}

}  // namespace

std::vector<std::int16_t> AudioClip::ReadSamples() const {
    std::vector<std::int16_t> samples(static_cast<std::size_t>(frames) * channels);
    if (streamed) {
        VorbisReader reader(name);
        if (reader.Read(samples) != frames) throw ContentError(FileName() + ": cut short");
    } else {
        ReadBytes(name, sizeof(WavHeader), samples.data(), samples.size() * sizeof(std::int16_t));
    }
    return samples;
}

AudioClipPtr LoadClip(std::string_view name) {
    static std::map<std::string, AudioClipPtr> clips;
    const std::string key(name);
    // This makes an empty entry before anything is opened. If opening throws, the entry stays
    // empty and the next call tries again.
    AudioClipPtr& clip = clips[key];
    if (!clip) clip = AssetExists(key + ".ogg") ? OpenVorbis(key) : OpenWav(key);
    return clip;
}

void Read(const Data& data, AudioClipPtr& clip) {
    const auto name = data.As<std::string>();
    try {
        clip = LoadClip(name);
    } catch (const ContentError& error) {
        data.Fail(error.what());
    }
}

}  // namespace Engine
